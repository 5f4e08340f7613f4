#pragma once
// An engine service with hooks into the frame (physics, tweens, animation, widgets, audio).
// Systems are created on first use through Engine::System<T>() and live as long as the engine.
namespace engine {

class DrawList;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Lower runs first within each hook.
    [[nodiscard]] virtual int order() const { return 0; }
    // After input is read, before any component runs.
    virtual void BeginFrame() {}
    // One fixed step of `seconds` game time, after the components' FixedUpdate.
    virtual void FixedStep(float /*seconds*/) {}
    // Before the components' Update (interface widgets take their touches here).
    virtual void PreUpdate() {}
    // After Update, LateUpdate and sequences (tweens, animations).
    virtual void PostUpdate() {}
    // Adds this system's items to the frame; only called when the frame is drawn.
    virtual void Draw(DrawList& /*frame*/) {}
    // After end-of-frame sequences and destruction.
    virtual void EndFrame() {}
    // After a scene was replaced.
    virtual void SceneReplaced() {}
};

}  // namespace engine
