/*
 * Runs the game frame by frame over a platform, a world, its scenes and a list of systems. The
 * constructor makes this engine the one Get() returns. Step() then drives a frame in a fixed
 * order: input and clock, starts, fixed steps, updates, sequences, drawing, and finally
 * destruction and a pending scene load, with system hooks between these stages.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Camera.h"
#include "engine/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::unique_ptr<Platform> platform) : platform_(std::move(platform)) {
    assert(!g_current && "only one engine runs at a time");
    g_current = this;
    // The stamp captures this engine, so the destructor has to replace it before the clock goes
    // away.
    Logger::Get().SetStamp([this](std::uint64_t& frame, double& seconds) {
        frame = clock_.frameCount();
        seconds = clock_.time();
    });
}

Engine::~Engine() {
    world_.Clear();
    Logger::Get().SetStamp({});
    // Systems go after the objects that may still talk to them.
    ordered_.clear();
    systems_.clear();
    // Reset last, so that Get() still works for code that runs while the world and the systems are
    // torn down.
    g_current = nullptr;
}

std::unique_ptr<Platform> Engine::ReleasePlatform() {
    world_.Clear();
    ordered_.clear();
    systems_.clear();
    // This leaves platform_ null, a state Step() allows for by skipping event polling and drawing.
    return std::move(platform_);
}

Engine& Engine::Get() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::ForEachSystem(void (EngineSystem::*hook)()) {
    // A hook may create further systems; walk a snapshot.
    const auto snapshot = ordered_;
    for (EngineSystem* s : snapshot) (s->*hook)();
}

void Engine::BuildDrawList(DrawList& frame) {
    frame.Clear();
    frame.viewPixels = View::sizePixels();
    if (Camera* cam = Camera::main()) {
        frame.clearColor = cam->backgroundColor;
        frame.cameraCenter = cam->transform().position().xy();
        frame.cameraHalfHeight = cam->orthographicSize;
    }
    const auto snapshot = ordered_;
    for (EngineSystem* s : snapshot) s->Draw(frame);
}

void Engine::Step(double realDeltaSeconds) {
    if (platform_) platform_->PollEvents(input_, quit_);
    input_.BeginFrame();
    clock_.BeginFrame(realDeltaSeconds);
    world_.SetCurrentFrame(clock_.frameCount());
    ForEachSystem(&EngineSystem::BeginFrame);

    world_.RunStarts();
    // May be 0: a first frame of 1/60 s at normal time scale is shorter than the 0.02 s step, and
    // the second brings the total to 0.033 s and yields one step.
    const int fixedSteps = clock_.TakeFixedSteps();
    for (int i = 0; i < fixedSteps; ++i) {
        world_.RunFixedUpdates();
        // Copied anew in each step, so that a system created during the fixed updates above takes
        // part in this same step.
        const auto snapshot = ordered_;
        for (EngineSystem* s : snapshot) s->FixedStep(clock_.fixedDeltaTime());
    }
    ForEachSystem(&EngineSystem::PreUpdate);
    world_.RunUpdates();
    world_.RunSequences(Sequence::Phase::Frame, clock_.frameCount(), clock_.deltaTime(),
                        clock_.unscaledDeltaTime());
    world_.RunLateUpdates();
    ForEachSystem(&EngineSystem::PostUpdate);

    const bool wantShot = !screenshotPath_.empty();
    const bool present = platform_ && platform_->drawsFrame(clock_.frameCount());
    // A requested screenshot gets its draw list built even on a frame that the platform does not
    // present.
    if (present || (platform_ && wantShot)) {
        BuildDrawList(frame_);
        if (present) platform_->Present(frame_);
        if (wantShot) {
            lastScreenshotOk_ = platform_->Screenshot(frame_, screenshotPath_);
            if (!lastScreenshotOk_) LogWarning("screenshot failed: " + screenshotPath_);
            screenshotPath_.clear();
        }
    }

    world_.RunSequences(Sequence::Phase::EndOfFrame, clock_.frameCount(), clock_.deltaTime(),
                        clock_.unscaledDeltaTime());
    world_.FlushDestroyed();
    if (scenes_.RunPendingLoad()) {
        // Flushes again so that objects the load marked for destruction are gone before the
        // systems hear SceneReplaced.
        world_.FlushDestroyed();
        ForEachSystem(&EngineSystem::SceneReplaced);
    }
    ForEachSystem(&EngineSystem::EndFrame);
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) Step(kHeadlessFrameSeconds);
}

void Engine::StepSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 59.9999 gives 60
    // frames, not 59.
    StepFrames(static_cast<int>(seconds / kHeadlessFrameSeconds + 0.5));
}

}  // namespace engine
