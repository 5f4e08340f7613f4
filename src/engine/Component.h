#pragma once
// Base of every scene-object role. The world calls, in this order over an object's life:
// Awake (when added), Start (before its first update), FixedUpdate (each physics step),
// Update and LateUpdate (each frame, while enabled and the object is active), OnDestroy (when
// the object or the component is destroyed at the end of a frame).
#include <memory>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // Physics callbacks, delivered after each physics step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Pointer on this object's collider (world objects, not widgets).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;
    // Destroys this component (not the object) at the end of the frame.
    void DestroySelf();

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;  // the owning object outlives its components
    bool enabled_ = true;
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
