/*
 * Turns observed input into script lines, one frame late: the observers gather events while a
 * frame runs, and the next BeginFrame, or Finish for the last one, closes it. Quiet frames of
 * equal length are held back as a run and written as a single line once something breaks the run
 * or a flush is due. The expected order is Open, AttachTo, BeginFrame before each frame, then
 * Finish.
 */
#include "bot/Recorder.h"

#include <cstdio>

#include "bot/ScriptCommand.h"
#include "bot/ScriptPlayer.h"
#include "engine/Engine.h"

namespace bot {

namespace {

// 17 significant digits bring a double back bit for bit when read again, as 9 do for the float
// below; fewer could shift a replayed frame's length.
std::string Exact(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string Exact(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

const char* TypeWord(engine::PointerEvent::Type type) {
    switch (type) {
        case engine::PointerEvent::Type::Down:
            return "down";
        case engine::PointerEvent::Type::Move:
            return "move";
        case engine::PointerEvent::Type::Up:
            return "up";
    }
    return "move";
}

}  // namespace

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, std::uint32_t seed,
                                         const std::string& firstScene, std::string& error) {
    std::string why;
    auto out = engine::OutputStream::Open(path, why);
    if (!out) {
        error =
            "the recording " + EscapeForMessage(path, ScriptPlayer::kShownPathBytes) + " " + why;
        return nullptr;
    }
    std::unique_ptr<Recorder> recorder(new Recorder(std::move(out), path));
    recorder->Write("# a recorded run of the sushi shop game: play it back with --script FILE\n");
    recorder->Write("seed " + std::to_string(seed) + "\n");
    recorder->Write("scene " + firstScene + "\n");
    recorder->out_->Flush();
    return recorder;
}

Recorder::Recorder(std::unique_ptr<engine::OutputStream> out, std::string path)
    : out_(std::move(out)), path_(std::move(path)), lastFlush_(std::chrono::steady_clock::now()) {}

Recorder::~Recorder() = default;

void Recorder::AttachTo(engine::Engine& engine) {
    // Armed once the platform is up: a window's library keeps SIGTERM and SIGINT for an orderly
    // quit (which writes the whole recording) only when it finds them unhandled.
    engine::OutputStream::FlushOnFatalSignals(out_.get());
    // Both callbacks keep a pointer to this recorder, so it must stay alive for as long as the
    // input may call them.
    engine.input().SetAppliedObserver(
        [this](const engine::PointerEvent& e) { events_.push_back(e); });
    engine.input().SetBackObserver([this] { back_ = true; });
}

void Recorder::Write(const std::string& line) {
    out_->Append(line);
}

// Keeps the stream's signal tail equal to the line FlushRun would write now, since the pending run
// is not yet in the stream. Three quiet frames of 0.5 s give "frame 0.5 3"; a single one leaves
// out the count.
void Recorder::UpdateSignalTail() {
    if (runCount_ <= 0) {
        out_->SetSignalTail({});
        return;
    }
    std::string tail = "frame " + Exact(runSeconds_);
    if (runCount_ > 1) tail += " " + std::to_string(runCount_);
    out_->SetSignalTail(tail + "\n");
}

void Recorder::FlushRun() {
    if (runCount_ <= 0) return;
    std::string line = "frame " + Exact(runSeconds_);
    if (runCount_ > 1) line += " " + std::to_string(runCount_);
    runCount_ = 0;
    runSeconds_ = -1;
    // The tail goes before the line that replaces it: a signal in between writes neither.
    out_->SetSignalTail({});
    Write(line + "\n");
}

// Events that arrive before the first BeginFrame stay queued and are written with the first frame.
void Recorder::CloseFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    if (events_.empty() && !back_ && frameSeconds_ == runSeconds_) {
        ++runCount_;
        UpdateSignalTail();
        return;
    }
    // The earlier run has to be written first, as this frame's events belong after it. The frame
    // then opens a new run that later quiet frames may join: two quiet frames of 0.5 s, a touched
    // one and another quiet one give "frame 0.5 2", the pointer line, then "frame 0.5 2".
    FlushRun();
    if (back_) Write("back\n");
    back_ = false;
    for (const engine::PointerEvent& e : events_)
        Write(std::string("pointer ") + TypeWord(e.type) + " " + std::to_string(e.id) + " " +
              Exact(e.screen.x) + " " + Exact(e.screen.y) + "\n");
    events_.clear();
    runSeconds_ = frameSeconds_;
    runCount_ = 1;
    UpdateSignalTail();
}

void Recorder::BeginFrame(double seconds) {
    CloseFrame();
    inFrame_ = true;
    frameSeconds_ = seconds;
    const auto now = std::chrono::steady_clock::now();
    // Measured in real time, not by the frame lengths passed in, so a headless run faster than
    // real time does not flush more often.
    if (std::chrono::duration<double>(now - lastFlush_).count() < kFlushSeconds) return;
    lastFlush_ = now;
    // Whole lines up to the frame before this one reach the file.
    FlushRun();
    out_->Flush();
}

bool Recorder::Finish(std::string& error) {
    CloseFrame();
    FlushRun();
    if (!out_->Close()) {
        error = "the recording " + EscapeForMessage(path_, ScriptPlayer::kShownPathBytes) + " " +
                out_->error();
        return false;
    }
    return true;
}

}  // namespace bot
