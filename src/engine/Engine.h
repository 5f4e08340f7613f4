#pragma once
// The running engine: owns the world, the clock, input, scenes, the platform and the engine
// systems, and steps one frame at a time. There is one current engine; game code reaches it
// through Engine::Get().
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Clock.h"
#include "engine/EngineSystem.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "engine/View.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"

namespace engine {

class Engine {
  public:
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

    // `platform` may be null: a headless engine without audio or drawing (unit tests).
    explicit Engine(std::unique_ptr<Platform> platform = nullptr);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] static Engine& Get();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Scenes& scenes() { return scenes_; }
    [[nodiscard]] Platform* platform() { return platform_.get(); }
    [[nodiscard]] bool headless() const { return !platform_ || platform_->headless(); }
    // Ends this engine's world and systems and hands the platform back, window and all, for the
    // next engine: runs measured one after another share one window, as a game session does.
    [[nodiscard]] std::unique_ptr<Platform> ReleasePlatform();

    // The shape of the design view (View.h); every scene load starts in landscape.
    [[nodiscard]] ViewOrientation viewOrientation() const { return viewOrientation_; }
    void SetViewOrientation(ViewOrientation orientation) { viewOrientation_ = orientation; }

    // The engine system of type S, created on first use.
    template <class S>
    S& System();
    template <class S>
    [[nodiscard]] S* FindSystem() const;

    // One frame of `realDeltaSeconds` wall time (headless runs pass kHeadlessFrameSeconds).
    void Step(double realDeltaSeconds = kHeadlessFrameSeconds);
    // Runs `frames` headless frames.
    void StepFrames(int frames);
    // Game seconds at the normal time scale, as headless frames.
    void StepSeconds(double seconds);

    // Writes a PNG of the next drawn frame.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    [[nodiscard]] bool lastScreenshotOk() const { return lastScreenshotOk_; }
    // Builds the frame's draw list (also used by benchmarks of the drawing cost).
    void BuildDrawList(DrawList& frame);

    void Quit() { quit_ = true; }
    [[nodiscard]] bool quitRequested() const { return quit_; }

  private:
    void ForEachSystem(void (EngineSystem::*hook)());
    std::unique_ptr<Platform> platform_;
    World world_;
    Clock clock_;
    Input input_;
    Scenes scenes_;
    std::map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> ordered_;
    DrawList frame_;
    ViewOrientation viewOrientation_ = ViewOrientation::landscape;
    std::string screenshotPath_;
    bool lastScreenshotOk_ = false;
    bool quit_ = false;
};

template <class S>
S& Engine::System() {
    auto it = systems_.find(typeid(S));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto system = std::make_unique<S>();
    S& ref = *system;
    systems_.emplace(typeid(S), std::move(system));
    ordered_.push_back(&ref);
    std::stable_sort(
        ordered_.begin(), ordered_.end(),
        [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
    return ref;
}

template <class S>
S* Engine::FindSystem() const {
    auto it = systems_.find(typeid(S));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
}

}  // namespace engine
