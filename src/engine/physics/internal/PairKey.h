#pragma once
// Two colliders that touch or overlap, by their ids (lower first), and what the physics step
// reports about them.
#include <compare>
#include <cstdint>

#include "engine/Math.h"

namespace engine::physics_internal {

struct ColliderRecord;

struct PairKey {
    std::uint64_t lo = 0, hi = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct PhysicsEvent {
    enum class Type { TriggerExit, CollisionExit, TriggerEnter, CollisionEnter, TriggerStay };
    Type type = Type::TriggerEnter;
    PairKey key;
    ColliderRecord* lo = nullptr;  // kept alive (marked dead) until the next step if destroyed
    ColliderRecord* hi = nullptr;
    // As seen from the `lo` collider: the normal points from `hi` towards `lo`, the relative
    // velocity is hi's minus lo's.
    Vec2 point{};
    Vec2 normal{};
    Vec2 relativeVelocity{};
};

}  // namespace engine::physics_internal
