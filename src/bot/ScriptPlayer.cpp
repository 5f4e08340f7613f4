/*
 * Plays a parsed script into the running engine: each call of Frame runs commands until one needs
 * the game to step, then returns. Load reads the file and passes its text to FromText, which
 * parses it and builds the player. Run carries out the current command and calls Next once it is
 * finished, or Fail to end the whole script. The started flag, the agree step and the waited times
 * belong to the current command, while point_ carries the finger's place over to later ones. A
 * frame command holds the script back until TakeFrameSeconds has used up its frames.
 */
#include "bot/ScriptPlayer.h"

#include "presentation/SceneNames.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "kit/bot/ScreenPoint.h"

namespace bot {

std::unique_ptr<ScriptPlayer> ScriptPlayer::Load(const std::string& path, std::string& error) {
    const std::string shown = EscapeForMessage(path, kShownPathBytes);
    std::error_code ec;
    // The error_code overloads report trouble without throwing. A path that does not exist passes
    // both checks and is reported by the read below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "script " + shown + ": is a folder, not a script file";
        return nullptr;
    }
    // Reading a pipe or a device could block or never come to an end.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        error = "script " + shown + ": is not a regular file";
        return nullptr;
    }
    // The size is checked before anything is read, so a huge file costs no memory.
    const auto text = engine::ReadWholeFile(path, ec, kMaxScriptBytes);
    if (!text) {
        error = "script " + shown +
                (ec == std::errc::file_too_large
                     ? ": is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                           " MiB, longer than any script or recording"
                     : ": cannot be read (no such file, or no permission)");
        return nullptr;
    }
    return FromText(*text, path, error);
}

std::unique_ptr<ScriptPlayer> ScriptPlayer::FromText(std::string_view text,
                                                     const std::string& sourceName,
                                                     std::string& error) {
    ScriptParseResult parsed = ParseScript(text);
    const std::string shown = EscapeForMessage(sourceName, kShownPathBytes);
    if (!parsed.error.empty()) {
        // The parser's message already starts with "line N:", so the two join into "script NAME,
        // line N: ...".
        error = "script " + shown + ", " + parsed.error;
        return nullptr;
    }
    if (!parsed.note.empty()) engine::LogWarning("script " + shown + ": " + parsed.note);
    // The constructor is private, so std::make_unique could not call it. It gets the escaped name,
    // which later messages use as it is.
    return std::unique_ptr<ScriptPlayer>(new ScriptPlayer(std::move(parsed.commands), shown));
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string sourceName)
    : commands_(std::move(commands)), source_(std::move(sourceName)) {}

std::optional<std::uint32_t> ScriptPlayer::seed() const {
    // The first seed line counts; later ones have no effect, since Run merely steps over them.
    for (const ScriptCommand& c : commands_)
        if (c.kind == ScriptCommand::Kind::seed) return c.seed;
    return std::nullopt;
}

std::optional<std::string> ScriptPlayer::startScene() const {
    for (const ScriptCommand& c : commands_)
        if (c.kind == ScriptCommand::Kind::startScene) return c.name;
    return std::nullopt;
}

bool ScriptPlayer::givesFrameTimes() const {
    for (const ScriptCommand& c : commands_)
        if (c.kind == ScriptCommand::Kind::frame) return true;
    return false;
}

std::optional<double> ScriptPlayer::TakeFrameSeconds() {
    if (framesGiven_ <= 0) return std::nullopt;
    // This is the only place where the count goes down. If the game did not call it, Frame would
    // hold the script until the frame limit fails it.
    --framesGiven_;
    return frameSeconds_;
}

void ScriptPlayer::Frame() {
    if (done_) return;
    // However its lines add up, a script ends: waits on a stopped clock, one after another.
    if (++framesPlayed_ > kMostScriptFrames) {
        // index_ is already past the end while the frames of a closing frame command are stepped,
        // so the last command is named instead. An empty script is done on its first frame and
        // cannot get here.
        Fail(commands_[std::min(index_, commands_.size() - 1)],
             "the script has played " + std::to_string(kMostScriptFrames) +
                 " frames (a day at 60 frames a second), the most a script plays");
        return;
    }
    // The frames of a frame command are stepped before the commands after it run.
    if (framesGiven_ > 0) return;
    while (!done_) {
        if (index_ >= commands_.size()) {
            done_ = true;
            message_ =
                "script " + source_ + ": all " + std::to_string(commands_.size()) + " commands ran";
            engine::Log(message_);
            return;
        }
        // False means the frame is used up or the script has failed; true lets the next command
        // run within the same frame.
        if (!Run(commands_[index_])) return;
    }
}

void ScriptPlayer::Next() {
    // point_ stays, because a release lifts the finger where the last press or move left it.
    // framesGiven_ stays too, as it counts on after its command is finished.
    ++index_;
    started_ = false;
    agreeStep_ = 0;
    waitedGame_ = waitedReal_ = 0;
}

void ScriptPlayer::Fail(const ScriptCommand& c, const std::string& why) {
    // Setting done_ as well ends the loop in Frame and keeps later calls from playing anything
    // more.
    failed_ = done_ = true;
    message_ = "script " + source_ + ", line " + std::to_string(c.line) + ": " + why;
    engine::LogWarning(message_);
}

bool ScriptPlayer::Aim(const ScriptCommand& c, engine::Vec2& screen) {
    const std::string& scene = engine::Engine::Get().scenes().activeScene();
    if (c.kind == ScriptCommand::Kind::tapObject) {
        engine::GameObject* object = engine::Engine::Get().world().Find(c.name);
        if (!object) {
            Fail(c, "tap-object: no active object named '" + EscapeForMessage(c.name) +
                        "' in scene '" + scene + "'");
            return false;
        }
        // An object without a touch point falls through to the camera message at the end.
        if (auto p = TouchPoint(*object)) {
            screen = *p;
            return true;
        }
    } else if (auto p = WorldToScreen(c.world)) {
        screen = *p;
        return true;
    }
    Fail(c, "no camera in scene '" + scene + "' to aim the touch through");
    return false;
}

bool ScriptPlayer::RunAgree(const ScriptCommand& c) {
    auto& eng = engine::Engine::Get();
    const bool onAgreement = eng.scenes().activeScene() == presentation::SceneNames::kAgreement;
    // Takes three stages over several frames: press, release, then wait. On any other scene the
    // command ends at once and costs no frame.
    if (agreeStep_ == 0) {
        if (!onAgreement) {
            Next();
            return true;
        }
        engine::GameObject* agree = eng.world().Find("btnAgree");
        const auto p = agree ? TouchPoint(*agree) : std::nullopt;
        if (!p) {
            Fail(c, "agree: the agreement screen has no agree button to tap");
            return false;
        }
        point_ = *p;
        eng.input().InjectDown(point_);
        agreeStep_ = 1;
        return false;
    }
    if (agreeStep_ == 1) {
        eng.input().InjectUp(point_);
        agreeStep_ = 2;
        return false;
    }
    // Counting starts after the release, in unscaled time, so a stopped game clock cannot hold up
    // the limit.
    waitedReal_ += eng.clock().unscaledDeltaTime();
    // Leaving the agreement scene is not enough: a load may still be pending or the clock still
    // frozen, and the commands that follow would run too early.
    const bool shown = !onAgreement && !eng.scenes().loadPending() && eng.clock().timeScale() > 0;
    if (shown) {
        Next();
        return true;
    }
    if (waitedReal_ >= kAgreeSeconds) Fail(c, "agree: the title did not show after agreeing");
    return false;
}

bool ScriptPlayer::Run(const ScriptCommand& c) {
    auto& eng = engine::Engine::Get();
    auto& input = eng.input();
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::tap:
        case Kind::tapObject:
            if (!started_) {
                // Aimed once only. The release on the next frame uses the stored point, so it
                // works even if the object has moved or vanished in between.
                if (!Aim(c, point_)) return false;
                input.InjectDown(point_);
                started_ = true;
                return false;
            }
            input.InjectUp(point_);
            Next();
            return false;
        case Kind::press:
        case Kind::move:
            if (!Aim(c, point_)) return false;
            if (c.kind == Kind::press)
                input.InjectDown(point_);
            else
                input.InjectMove(point_);
            Next();
            return false;
        case Kind::release:
            input.InjectUp(point_);
            Next();
            return false;
        case Kind::wait:
        case Kind::waitReal:
            // The frame in which the wait begins does not count.
            if (started_) {
                waitedGame_ += eng.clock().deltaTime();
                waitedReal_ += eng.clock().unscaledDeltaTime();
            }
            started_ = true;
            {
                // The small tolerance absorbs rounding in the summed frame times. At 0.25 s a
                // frame, "wait 1" ends on the fifth call, since the first adds nothing; "wait 0"
                // ends on the first. With the clock stopped, "wait 2" ends after 7 s of unscaled
                // time.
                const double s = c.seconds;
                const bool over = c.kind == Kind::wait
                                      ? waitedGame_ + 1e-6 >= s ||
                                            waitedReal_ + 1e-6 >= s + kStoppedClockGraceSeconds
                                      : waitedReal_ + 1e-6 >= s;
                if (!over) return false;
            }
            Next();
            return true;
        case Kind::agree:
            return RunAgree(c);
        case Kind::seed:
        case Kind::startScene:
            Next();  // read before the game started
            return true;
        case Kind::back:
            input.InjectBack();
            Next();
            return true;
        case Kind::pointer:
            // Returns true, so all pointer lines up to the next frame line go in together, before
            // that frame is stepped.
            input.Inject({c.pointerType == 0   ? engine::PointerEvent::Type::Down
                          : c.pointerType == 1 ? engine::PointerEvent::Type::Move
                                               : engine::PointerEvent::Type::Up,
                          c.pointerId, c.screen});
            Next();
            return true;
        case Kind::frame:
            // Returning false keeps the commands after this line from running before its frames
            // have been taken.
            framesGiven_ = c.frames;
            frameSeconds_ = c.frameSeconds;
            Next();
            return false;
        case Kind::expectScene:
            if (eng.scenes().activeScene() != c.name) {
                Fail(c, "expected scene '" + EscapeForMessage(c.name) + "', but '" +
                            eng.scenes().activeScene() + "' is active");
                return false;
            }
            Next();
            return true;
    }
    return false;
}

}  // namespace bot
