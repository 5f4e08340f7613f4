#pragma once
// Trigger overlaps that Box2D does not look for, since it only pairs shapes when one body is
// dynamic: kinematic against static or kinematic, with at least one trigger.
//
// Candidates come from Box2D's own broad phase: every new pair of overlapping fat boxes is
// offered here as well as to Box2D's contact manager, and a candidate lives until the fat boxes
// part, just like a Box2D contact. Each step only candidates whose shapes moved or changed are
// tested exactly; the others keep their state.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/PairKey.h"

namespace engine::physics_internal {

struct ColliderRecord;

struct ManualPair {
    PairKey key;
    ColliderRecord* lo = nullptr;
    ColliderRecord* hi = nullptr;
};

class KinematicOverlaps {
  public:
    // A new broad-phase pair.
    void Consider(b2FixtureProxy* a, b2FixtureProxy* b);
    // A kinematic body moved by its velocity inside the step, where Box2D's broad phase kept
    // its new pairs to itself: look for them here (only when a fat box changed).
    void FindNeighbours(b2BroadPhase& broadPhase, ColliderRecord& record);
    // Tests the candidates and lists the overlapping pairs, sorted.
    void Update(const b2BroadPhase& broadPhase);
    [[nodiscard]] const std::vector<ManualPair>& pairs() const { return pairs_; }
    void Clear();

  private:
    struct Candidate {
        std::uint64_t key = 0;
        ColliderRecord* recordA = nullptr;  // may be dead (the world frees it after this pass)
        ColliderRecord* recordB = nullptr;
        std::uint32_t generationA = 0, generationB = 0;
        b2FixtureProxy* a = nullptr;
        b2FixtureProxy* b = nullptr;
        std::int32_t proxyA = 0, proxyB = 0;
        bool evaluated = false;
        bool overlapping = false;
    };
    std::vector<Candidate> candidates_;
    std::unordered_map<std::uint64_t, std::size_t> index_;  // proxy ids to place in candidates_
    std::vector<ManualPair> pairs_;
    std::vector<std::int32_t> found_;
};

// Offers every new broad-phase pair to Box2D's contact manager and to the overlap pass, and
// wakes a sleeping dynamic body that a trigger arrived on (Box2D ignores sleeping pairs).
class PairForwarder {
  public:
    PairForwarder(b2ContactManager& contacts, KinematicOverlaps& overlaps)
        : contacts_(contacts), overlaps_(overlaps) {}
    void AddPair(void* proxyA, void* proxyB);

  private:
    b2ContactManager& contacts_;
    KinematicOverlaps& overlaps_;
};

}  // namespace engine::physics_internal
