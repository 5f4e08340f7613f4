#pragma once
// `--record FILE`: writes the touches of a run with its seed, its first scene and the length of
// every frame as a script that `--script FILE` plays back exactly: the same touches take effect in
// the same frames, so a replay reaches the same save and the same last scene. Works for windowed
// and headless runs, by a finger, a script or the bot.
//
// The file: "seed N", "scene NAME", then frame by frame the touch events that took effect at the
// start of that frame ("back" for the back key, then "pointer down|move|up ID X Y", design
// screen pixels) followed by
// "frame SECONDS [COUNT]" (COUNT frames of that length in a row without touches).
//
// The file is written as the run goes, whole lines only, at least every kFlushSeconds of real
// time and, through engine::OutputStream, when a signal ends the program (a crash, SIGTERM or
// SIGINT), so a run that ends badly leaves all of its recording but the frame under way (a kill
// -9: all but its last moment).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/io/OutputStream.h"

namespace engine {
class Engine;
}

namespace bot {

class Recorder {
  public:
    static constexpr double kFlushSeconds = 0.5;

    // Opens `path` for the recording (see engine/io/OutputPath.h for what kinds of path take
    // it) and writes its head. Null, `error` set to one line naming the path, when it cannot.
    [[nodiscard]] static std::unique_ptr<Recorder> Open(const std::string& path, std::uint32_t seed,
                                                        const std::string& firstScene,
                                                        std::string& error);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Starts observing `engine`'s touches (and writing out the recording on a fatal signal).
    void AttachTo(engine::Engine& engine);
    // Called before each frame with its length.
    void BeginFrame(double seconds);
    // Closes the last frame and writes the rest of the file; false, `error` set, on failure.
    bool Finish(std::string& error);

  private:
    Recorder(std::unique_ptr<engine::OutputStream> out, std::string path);
    void CloseFrame();
    void FlushRun();
    // The run of quiet frames so far, as a signal would write it.
    void UpdateSignalTail();
    void Write(const std::string& line);

    std::unique_ptr<engine::OutputStream> out_;
    std::string path_;
    std::chrono::steady_clock::time_point lastFlush_;
    bool inFrame_ = false;
    double frameSeconds_ = 0;
    std::vector<engine::PointerEvent> events_;  // of the frame under way
    bool back_ = false;                         // the back key took effect in it
    double runSeconds_ = -1;                    // a run of quiet frames of one length
    int runCount_ = 0;
};

}  // namespace bot
