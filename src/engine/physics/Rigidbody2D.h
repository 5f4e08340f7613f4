#pragma once
// A simulated body for the colliders on its object and its children.
//  - Dynamic: moved by gravity, forces and contacts; its position and rotation are written back
//    to the Transform after every physics step. Code that sets the Transform teleports it.
//  - Kinematic: moved by its velocity, by MovePosition, or by code setting its Transform;
//    pushes dynamic bodies, is pushed by nothing.
//  - Static: does not move by itself; follows its Transform when code moves it.
// Properties may be set at any time, also before the first physics step.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

namespace physics_internal {
struct BodyRecord;
class PhysicsWorld;
}  // namespace physics_internal

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: applied over the next physics step (newtons). Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    // A body kind that overrides these calls them too.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // true: Kinematic; false: Dynamic.
    void SetIsKinematic(bool kinematic);

    // World units per second.
    [[nodiscard]] Vec2 velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    [[nodiscard]] float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    [[nodiscard]] float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    [[nodiscard]] float mass() const { return mass_; }
    // Mass in kilograms whatever the size of the shapes (1 by default).
    void SetMass(float kilograms);
    [[nodiscard]] float drag() const { return drag_; }
    [[nodiscard]] float angularDrag() const { return angularDrag_; }

    [[nodiscard]] bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Axis locks: the body keeps its world x (or y) and has no velocity along it.
    [[nodiscard]] bool freezePositionX() const { return freezeX_; }
    void SetFreezePositionX(bool freeze);
    [[nodiscard]] bool freezePositionY() const { return freezeY_; }
    void SetFreezePositionY(bool freeze);

    // A body that is not simulated has no contacts and does not move; its colliders are out of
    // the simulation too.
    [[nodiscard]] bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // World position and rotation of the body (its object's Transform between steps).
    [[nodiscard]] Vec2 position() const;

    // Dynamic bodies only; ignored by kinematic and static ones.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the world point over the next physics step, pushing what is in the way
    // (meant for kinematic bodies). The latest call before the step wins.
    void MovePosition(Vec2 worldPosition);

    [[nodiscard]] bool IsAwake() const;

  private:
    friend class physics_internal::PhysicsWorld;
    void Apply();        // pushes the properties to the live body, if any
    void ReleaseBody();  // keeps the velocity for when the body is made again

    physics_internal::BodyRecord* record_ = nullptr;  // owned by the physics world
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vec2 velocity_{};
    float angularVelocityDegrees_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool freezeX_ = false;
    bool freezeY_ = false;
    bool simulated_ = true;
};

}  // namespace engine
