#include "engine/physics/internal/KinematicOverlaps.h"

#include <algorithm>

#include "engine/physics/internal/Records.h"

namespace engine::physics_internal {

namespace {

std::uint64_t ProxyKey(std::int32_t a, std::int32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

// The shape's bounds: the proxy's box, unless Box2D moved the body inside the step and the box
// spans the whole move.
b2AABB Bounds(const b2FixtureProxy& p, const ColliderRecord& r) {
    if (!r.sweptBounds) return p.aabb;
    b2AABB box;
    p.fixture->GetShape()->ComputeAABB(&box, p.fixture->GetBody()->GetTransform(), 0);
    return box;
}

bool ShapesOverlap(const b2FixtureProxy& pa, const ColliderRecord& ra, const b2FixtureProxy& pb,
                   const ColliderRecord& rb) {
    // The proxies' boxes hold the shapes: nothing outside them touches.
    if (!b2TestOverlap(pa.aabb, pb.aabb)) return false;
    // Two upright boxes overlap exactly when their bounds do.
    if (ra.uprightBox && ra.bodyUpright && rb.uprightBox && rb.bodyUpright)
        return b2TestOverlap(Bounds(pa, ra), Bounds(pb, rb));
    const b2Fixture& a = *pa.fixture;
    const b2Fixture& b = *pb.fixture;
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

bool Reportable(const b2Fixture& a, const b2Fixture& b) {
    const b2Body* ba = a.GetBody();
    const b2Body* bb = b.GetBody();
    if (ba == bb) return false;
    if (ba->GetType() == b2_dynamicBody || bb->GetType() == b2_dynamicBody) return false;
    if (ba->GetType() != b2_kinematicBody && bb->GetType() != b2_kinematicBody) return false;
    return a.IsSensor() || b.IsSensor();
}

}  // namespace

void KinematicOverlaps::Consider(b2FixtureProxy* a, b2FixtureProxy* b) {
    if (!Reportable(*a->fixture, *b->fixture)) return;
    ColliderRecord* ra = RecordOf(a->fixture);
    ColliderRecord* rb = RecordOf(b->fixture);
    if (!ra || !rb) return;
    // A proxy id may be reused by a newer shape: the latest report wins.
    const std::uint64_t key = ProxyKey(a->proxyId, b->proxyId);
    const Candidate c{
        key,        ra,    rb,   ra->fixtureGeneration, rb->fixtureGeneration, a, b, a->proxyId,
        b->proxyId, false, false};
    auto [it, added] = index_.try_emplace(key, candidates_.size());
    if (added)
        candidates_.push_back(c);
    else
        candidates_[it->second] = c;
}

void KinematicOverlaps::FindNeighbours(b2BroadPhase& broadPhase, ColliderRecord& record) {
    struct Collect {
        std::vector<std::int32_t>& ids;
        bool QueryCallback(std::int32_t id) {
            ids.push_back(id);
            return true;
        }
    };
    const std::size_t count = record.fixtures.size();
    if (record.proxies.size() != count) {
        // Find each fixture's own entry once: it is in the tree under its own box.
        record.proxies.assign(count, nullptr);
        record.knownFat.assign(count, b2AABB{});
        for (std::size_t i = 0; i < count; ++i) {
            b2Fixture* f = record.fixtures[i];
            found_.clear();
            Collect collect{found_};
            broadPhase.Query(&collect, f->GetAABB(0));
            for (std::int32_t id : found_) {
                auto* p = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(id));
                if (p->fixture == f) record.proxies[i] = p;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        b2FixtureProxy* own = record.proxies[i];
        if (!own) continue;
        const b2AABB& fat = broadPhase.GetFatAABB(own->proxyId);
        b2AABB& known = record.knownFat[i];
        // New neighbours can only come with a changed fat box.
        if (fat.lowerBound == known.lowerBound && fat.upperBound == known.upperBound) continue;
        known = fat;
        found_.clear();
        Collect collect{found_};
        broadPhase.Query(&collect, fat);
        for (std::int32_t id : found_) {
            auto* p = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(id));
            if (p != own) Consider(own, p);
        }
    }
}

void KinematicOverlaps::Update(const b2BroadPhase& broadPhase) {
    pairs_.clear();
    for (std::size_t i = 0; i < candidates_.size();) {
        Candidate& c = candidates_[i];
        ColliderRecord* a = c.recordA;
        ColliderRecord* b = c.recordB;
        // Gone, rebuilt or retyped (both report their pairs anew), or the fat boxes parted.
        const bool stale = a->dead || b->dead || a->fixtureGeneration != c.generationA ||
                           b->fixtureGeneration != c.generationB;
        if (stale || !broadPhase.TestOverlap(c.proxyA, c.proxyB)) {
            index_.erase(c.key);
            if (i + 1 != candidates_.size()) {
                c = candidates_.back();
                index_[c.key] = i;
            }
            candidates_.pop_back();
            continue;
        }
        if (!c.evaluated || a->movedNow || b->movedNow) {
            c.overlapping = ShapesOverlap(*c.a, *a, *c.b, *b);
            c.evaluated = true;
        }
        if (c.overlapping) {
            if (a->id < b->id)
                pairs_.push_back({{a->id, b->id}, a, b});
            else
                pairs_.push_back({{b->id, a->id}, b, a});
        }
        ++i;
    }
    std::sort(pairs_.begin(), pairs_.end(),
              [](const ManualPair& x, const ManualPair& y) { return x.key < y.key; });
    pairs_.erase(
        std::unique(pairs_.begin(), pairs_.end(),
                    [](const ManualPair& x, const ManualPair& y) { return x.key == y.key; }),
        pairs_.end());
}

void KinematicOverlaps::Clear() {
    candidates_.clear();
    index_.clear();
    pairs_.clear();
}

void PairForwarder::AddPair(void* proxyA, void* proxyB) {
    auto* a = static_cast<b2FixtureProxy*>(proxyA);
    auto* b = static_cast<b2FixtureProxy*>(proxyB);
    b2Body* ba = a->fixture->GetBody();
    b2Body* bb = b->fixture->GetBody();
    const bool dynamicA = ba->GetType() == b2_dynamicBody;
    const bool dynamicB = bb->GetType() == b2_dynamicBody;
    // Box2D makes contacts only when one body is dynamic; the others are ours.
    if (!dynamicA && !dynamicB) {
        overlaps_.Consider(a, b);
        return;
    }
    contacts_.AddPair(proxyA, proxyB);
    // Box2D never looks at a trigger pair whose only dynamic body sleeps: wake it.
    if (dynamicA != dynamicB && (a->fixture->IsSensor() || b->fixture->IsSensor())) {
        b2Body* dynamicBody = dynamicA ? ba : bb;
        if (!dynamicBody->IsAwake()) dynamicBody->SetAwake(true);
    }
}

}  // namespace engine::physics_internal
