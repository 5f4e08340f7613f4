#pragma once
// What the physics world keeps for each Rigidbody2D and Collider2D: the Box2D objects made for
// it and the state they were made from, so that changes are found by comparison each step.
// Internal to the physics wrapper (includes Box2D).
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/Transform.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::physics_internal {

class PhysicsWorld;

// World position and rotation about z (radians) of a body's frame.
struct Pose {
    float x = 0, y = 0, angle = 0;
    bool operator==(const Pose&) const = default;
};

struct BodyRecord {
    PhysicsWorld* world = nullptr;
    Rigidbody2D* rb = nullptr;
    std::uint64_t id = 0;
    b2Body* body = nullptr;
    Pose synced;            // the Transform pose the body last agreed with
    Affine2D syncedMatrix;  // the object's world matrix at that pose
    bool massDirty = false;
    // Forces asked for before the body existed.
    b2Vec2 pendingForce{0, 0};
    b2Vec2 pendingImpulse{0, 0};
    bool moveRequested = false;
    b2Vec2 moveTarget{0, 0};
    b2Vec2 userVelocity{0, 0};  // restored after a MovePosition step
    b2Vec2 lockedPosition{0, 0};
    bool moved = false;  // pose changed since the last overlap pass
};

struct ColliderRecord {
    // Read for every overlap candidate each step: kept together.
    bool dead = false;      // its collider is gone; freed after the next overlap pass
    bool moved = false;     // shape or pose changed since the last overlap pass
    bool movedNow = false;  // moved, itself or with its body (set for the overlap pass)
    std::uint32_t fixtureGeneration =
        0;                     // changes whenever the fixtures are made, removed or retyped
    bool uprightBox = false;   // one box fixture with sides along the body's axes
    bool bodyUpright = false;  // the body's rotation is exactly 0
    bool sweptBounds = false;  // Box2D moved it inside the step: its proxy box spans the move
    std::uint64_t id = 0;

    PhysicsWorld* world = nullptr;
    Collider2D* collider = nullptr;
    std::uint64_t objectId = 0;

    // The Rigidbody2D it belongs to; found again when bodies come or go or the parents change.
    BodyRecord* owner = nullptr;
    bool ownerResolved = false;
    bool onOwnerObject = false;  // the Rigidbody2D sits on the collider's own object
    std::uintptr_t parentChainKey = 0;

    b2Body* ownBody = nullptr;  // static body of a collider without a Rigidbody2D
    Pose ownSynced;

    // The fixtures and what they were built from.
    bool built = false;
    b2Body* builtOn = nullptr;
    std::vector<b2Fixture*> fixtures;
    ColliderGeometry builtGeometry;
    Affine2D builtMatrix;  // collider local space to body space
    // What builtMatrix was computed from: the collider's world matrix relative to the frame's
    // origin, and the frame's angle. Unchanged inputs skip the recomputation.
    Affine2D builtFrom;
    float builtFrameAngle = 0;
    bool builtTrigger = false;
    float builtFriction = 0;
    float builtBounciness = 0;
    ColliderGeometry scratch;  // reused each step to avoid allocations
    // Broad-phase entries of the fixtures (found when first needed) and their fat boxes when
    // the overlap pass last looked for neighbours.
    std::vector<b2FixtureProxy*> proxies;
    std::vector<b2AABB> knownFat;

    [[nodiscard]] b2Body* body() const { return fixtures.empty() ? nullptr : builtOn; }
    [[nodiscard]] bool trigger() const { return builtTrigger; }
    // Moved itself or with its body since the last overlap pass.
    [[nodiscard]] bool Moved() const { return moved || (owner && owner->moved); }
};

inline ColliderRecord* RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

}  // namespace engine::physics_internal
