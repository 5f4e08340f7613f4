#pragma once
// Keeps the set of touching collider pairs from one step to the next and turns its changes into
// enter, stay and exit events. Box2D's contact callbacks only note where and how fast a solid
// contact began; nothing reaches game code from inside the step.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/internal/PairKey.h"

namespace engine::physics_internal {

struct ColliderRecord;
struct ManualPair;

class ContactTracker : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;

    // Compares the pairs touching after this step (Box2D's contacts plus `manual` overlaps)
    // with the last step's and appends the events: exits, then enters, then stays.
    void Update(b2World& world, const std::vector<ManualPair>& manual,
                std::vector<PhysicsEvent>& events);
    // Drops every pair of a collider that is going away, without events.
    void Forget(const ColliderRecord* record);
    void Clear();

  private:
    struct Tracked {
        PairKey key;
        ColliderRecord* lo = nullptr;
        ColliderRecord* hi = nullptr;
        bool trigger = false;
        b2Contact* contact = nullptr;  // this step only
        Vec2 point{};
        Vec2 normal{};
    };
    struct Begin {
        PairKey key;
        Vec2 point{}, normal{}, relativeVelocity{};
    };
    std::vector<Tracked> pairs_;
    std::vector<Tracked> next_;
    std::vector<Begin> begins_;
    std::vector<PhysicsEvent> enters_, stays_;
};

}  // namespace engine::physics_internal
