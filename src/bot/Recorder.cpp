/*
 * Builds a replay script in memory from the input the engine applies and the length of each frame,
 * and writes it out in Finish. Input gathers in events_ and back_ until the next BeginFrame, or
 * Finish, closes the frame. Equal frames without input are merged into one counted line.
 */
#include "bot/Recorder.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/io/AtomicFile.h"

namespace bot {

namespace {

// 17 significant digits bring a double back exactly, and 9 do so for a float, so playback gets the
// same values.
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

Recorder::Recorder(std::string path, std::uint32_t seed, std::string firstScene)
    : path_(std::move(path)) {
    text_ = "# a recorded run of the sushi shop game: play it back with --script FILE\n";
    text_ += "seed " + std::to_string(seed) + "\n";
    text_ += "scene " + firstScene + "\n";
}

// Both observers hold this, so the recorder must stay alive and in place while the engine can call
// them.
void Recorder::AttachTo(engine::Engine& engine) {
    engine.input().SetAppliedObserver(
        [this](const engine::PointerEvent& e) { events_.push_back(e); });
    engine.input().SetBackObserver([this] { back_ = true; });
}

void Recorder::FlushRun() {
    if (runCount_ <= 0) return;
    text_ += "frame " + Exact(runSeconds_);
    if (runCount_ > 1) text_ += " " + std::to_string(runCount_);
    text_ += "\n";
    runCount_ = 0;
    runSeconds_ = -1;
}

void Recorder::CloseFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    if (events_.empty() && !back_ && frameSeconds_ == runSeconds_) {
        ++runCount_;
        return;
    }
    // The earlier run is written first, then this frame's input, which so stands above its own
    // frame line. Two quiet frames of 0.25, a tap and one more quiet frame give "frame 0.25 2",
    // the pointer line, then "frame 0.25 2".
    FlushRun();
    if (back_) text_ += "back\n";
    back_ = false;
    for (const engine::PointerEvent& e : events_)
        text_ += std::string("pointer ") + TypeWord(e.type) + " " + std::to_string(e.id) + " " +
                 Exact(e.screen.x) + " " + Exact(e.screen.y) + "\n";
    events_.clear();
    runSeconds_ = frameSeconds_;
    runCount_ = 1;
}

void Recorder::BeginFrame(double seconds) {
    CloseFrame();
    inFrame_ = true;
    frameSeconds_ = seconds;
}

bool Recorder::Finish(std::string& error) {
    // The last frame is still open and its run unwritten, so both must be flushed before saving.
    CloseFrame();
    FlushRun();
    if (!engine::WriteFileAtomically(path_, text_)) {
        error = "the recording could not be written to " + path_;
        return false;
    }
    return true;
}

}  // namespace bot
