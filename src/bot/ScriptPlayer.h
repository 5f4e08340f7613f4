#pragma once
// Plays an input script (see ScriptCommand.h for its lines) into the running game, one
// command after the other: an input command takes one frame (a tap two: the press, then the
// release on the next frame), a wait takes its time, expect-scene none.
//
// `wait S` counts game time (the scaled clock), so it waits out a pause and the frozen moment
// between a scene load and the new scene's ShowScene. So that a clock that never runs again
// (a pause panel left open, a scene that never lifts its cover) cannot hang a script, the
// wait also ends after S + kStoppedClockGraceSeconds of unscaled time. `wait-real S` counts
// unscaled time only.
//
// A command that cannot run (tap-object of an object that is not there, expect-scene of
// another scene, no camera to aim through) fails the run: done() and failed() turn true and
// message() names the line, the object and the scene. Nothing after a failure is played.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bot/Driver.h"
#include "bot/ScriptCommand.h"
#include "engine/Math.h"

namespace bot {

class ScriptPlayer : public Driver {
  public:
    static constexpr float kStoppedClockGraceSeconds = 5;
    // `agree` waits this long (real time) for the title after its tap.
    static constexpr float kAgreeSeconds = 10;
    // A script file longer than this is refused unread (a whole recorded tour takes about
    // 600 KB); see ScriptCommand.h for the bounds on lines and commands.
    static constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t{64} << 20;
    // Paths in messages are cut after this many bytes.
    static constexpr std::size_t kShownPathBytes = 200;

    // Reads and checks the script file. Null when it is a folder, cannot be read or a line is
    // bad; `error` is then one line naming the file (and the line), escaped for a terminal.
    [[nodiscard]] static std::unique_ptr<ScriptPlayer> Load(const std::string& path,
                                                            std::string& error);
    // The same from a text; `sourceName` names it in messages.
    [[nodiscard]] static std::unique_ptr<ScriptPlayer> FromText(std::string_view text,
                                                                const std::string& sourceName,
                                                                std::string& error);

    void Frame() override;

    // Every command has run, or one has failed.
    [[nodiscard]] bool done() const { return done_; }
    [[nodiscard]] bool failed() const { return failed_; }
    // One line: the failure, or a short note that the script has run to its end.
    [[nodiscard]] const std::string& message() const { return message_; }
    [[nodiscard]] std::size_t commandCount() const { return commands_.size(); }

    // A recording's settings, read before the game starts; nothing when the script has none.
    [[nodiscard]] std::optional<std::uint32_t> seed() const;
    [[nodiscard]] std::optional<std::string> startScene() const;
    // The script gives the frame times (a recording): the game steps by them.
    [[nodiscard]] bool givesFrameTimes() const;
    // The length of the next frame when the script has given one; each call uses one up.
    [[nodiscard]] std::optional<double> TakeFrameSeconds();

  private:
    ScriptPlayer(std::vector<ScriptCommand> commands, std::string sourceName);
    // Runs the current command; true when it is finished and the next may run this frame.
    bool Run(const ScriptCommand& c);
    bool Aim(const ScriptCommand& c, engine::Vec2& screen);
    bool RunAgree(const ScriptCommand& c);
    void Next();
    void Fail(const ScriptCommand& c, const std::string& why);

    std::vector<ScriptCommand> commands_;
    std::string source_;
    std::size_t index_ = 0;
    bool started_ = false;  // the current command has begun (a tap is down, a wait counts)
    double waitedGame_ = 0;
    double waitedReal_ = 0;
    int agreeStep_ = 0;     // agree: 0 press, 1 release, 2 wait for the title
    engine::Vec2 point_{};  // where the finger is (design screen pixels)
    bool done_ = false;
    bool failed_ = false;
    std::string message_;
    int framesGiven_ = 0;  // frames of the last frame command not yet stepped
    long framesPlayed_ = 0;
    double frameSeconds_ = 0;
};

}  // namespace bot
