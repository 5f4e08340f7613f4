/*
 * Turns Box2D's touching contacts into enter, stay and exit events for pairs of colliders.
 * BeginContact notes the details of new solid contacts as they start. Update then lists the pairs
 * touching now, compares them with those of the previous call and appends the differences. Both
 * lists are sorted by pair key without duplicates, which the comparison relies on. Forget must be
 * told of a collider that goes away, since the tracked pairs hold plain pointers to its record.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/internal/KinematicOverlaps.h"
#include "engine/physics/internal/Records.h"

namespace engine::physics_internal {

namespace {

Vec2 ToVec(const b2Vec2& v) {
    return {v.x, v.y};
}

// Where a solid contact touches, the normal from hi towards lo and hi's velocity minus lo's.
void Describe(b2Contact& contact, bool fixtureAIsLo, Vec2& point, Vec2& normal,
              Vec2& relativeVelocity) {
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    const int count = contact.GetManifold()->pointCount;
    b2Body* bodyA = contact.GetFixtureA()->GetBody();
    b2Body* bodyB = contact.GetFixtureB()->GetBody();
    // Body A's position stands in when the manifold has no points; otherwise the points are
    // averaged, so (1, 0) and (3, 0) give (2, 0).
    b2Vec2 p = bodyA->GetPosition();
    if (count > 0) {
        p.SetZero();
        for (int i = 0; i < count; ++i) p += wm.points[i];
        p *= 1.0f / static_cast<float>(count);
    }
    // Taken at the contact point, so a body's spin counts as well as its travel.
    const b2Vec2 va = bodyA->GetLinearVelocityFromWorldPoint(p);
    const b2Vec2 vb = bodyB->GetLinearVelocityFromWorldPoint(p);
    point = ToVec(p);
    // Box2D's normal points from A to B.
    normal = fixtureAIsLo ? ToVec(-wm.normal) : ToVec(wm.normal);
    relativeVelocity = fixtureAIsLo ? ToVec(vb - va) : ToVec(va - vb);
}

Vec2 VelocityOf(const ColliderRecord* r, Vec2 at) {
    // A collider may have lost its record or body by now, and then counts as standing still.
    b2Body* body = r ? r->body() : nullptr;
    return body ? ToVec(body->GetLinearVelocityFromWorldPoint({at.x, at.y})) : Vec2{};
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Trigger events carry no contact details, so there is nothing to note for sensors.
    if (fa->IsSensor() || fb->IsSensor()) return;
    ColliderRecord* a = RecordOf(fa);
    ColliderRecord* b = RecordOf(fb);
    // One collider can own several fixtures, and these must not form a pair with each other.
    if (!a || !b || a == b) return;
    Begin begin;
    const bool aIsLo = a->id < b->id;
    // The lower id goes first, so ids 7 and 3 give {3, 7} whichever fixture Box2D calls A.
    begin.key = aIsLo ? PairKey{a->id, b->id} : PairKey{b->id, a->id};
    Describe(*contact, aIsLo, begin.point, begin.normal, begin.relativeVelocity);
    begins_.push_back(begin);
}

void ContactTracker::Update(b2World& world, const std::vector<ManualPair>& manual,
                            std::vector<PhysicsEvent>& events) {
    next_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists contacts whose bounding boxes overlap while the shapes are apart.
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        ColliderRecord* a = RecordOf(fa);
        ColliderRecord* b = RecordOf(fb);
        if (!a || !b || a == b) continue;
        Tracked t;
        if (a->id > b->id) std::swap(a, b);
        t.key = {a->id, b->id};
        t.lo = a;
        t.hi = b;
        t.trigger = fa->IsSensor() || fb->IsSensor();
        t.contact = c;
        next_.push_back(t);
    }
    auto byKey = [](const Tracked& x, const Tracked& y) { return x.key < y.key; };
    std::sort(next_.begin(), next_.end(), byKey);
    // The manual pairs come sorted: merge them in.
    const std::size_t fromBox2D = next_.size();
    for (const ManualPair& m : manual) {
        Tracked t;
        t.key = m.key;
        t.lo = m.lo;
        t.hi = m.hi;
        t.trigger = true;
        next_.push_back(t);
    }
    // The merge is stable: for equal keys the Box2D entry stays ahead of the manual one, and the
    // unique call below keeps the first.
    std::inplace_merge(next_.begin(), next_.begin() + static_cast<std::ptrdiff_t>(fromBox2D),
                       next_.end(), byKey);
    next_.erase(std::unique(next_.begin(), next_.end(),
                            [](const Tracked& x, const Tracked& y) { return x.key == y.key; }),
                next_.end());

    enters_.clear();
    stays_.clear();
    // Exits go straight into the output while enters and stays wait in their own lists, which puts
    // exits first.
    auto exit = [&](const Tracked& t) {
        PhysicsEvent e;
        e.type = t.trigger ? PhysicsEvent::Type::TriggerExit : PhysicsEvent::Type::CollisionExit;
        e.key = t.key;
        e.lo = t.lo;
        e.hi = t.hi;
        e.point = t.point;
        e.normal = t.normal;
        e.relativeVelocity = VelocityOf(t.hi, t.point) - VelocityOf(t.lo, t.point);
        events.push_back(e);
    };
    auto enter = [&](Tracked& t) {
        PhysicsEvent e;
        e.key = t.key;
        e.lo = t.lo;
        e.hi = t.hi;
        if (t.trigger) {
            e.type = PhysicsEvent::Type::TriggerEnter;
        } else {
            e.type = PhysicsEvent::Type::CollisionEnter;
            // The noted values date from the start of the contact, before the solver changed the
            // velocities. Measuring now would give the speeds after the bounce, so that is left
            // for pairs with no note.
            auto begin = std::find_if(begins_.begin(), begins_.end(),
                                      [&](const Begin& b) { return b.key == t.key; });
            if (begin != begins_.end()) {
                e.point = begin->point;
                e.normal = begin->normal;
                e.relativeVelocity = begin->relativeVelocity;
            } else if (t.contact) {
                Describe(*t.contact, RecordOf(t.contact->GetFixtureA()) == t.lo, e.point, e.normal,
                         e.relativeVelocity);
            }
            // Remembered so that the later exit can report where the pair first touched.
            t.point = e.point;
            t.normal = e.normal;
        }
        enters_.push_back(e);
    };

    // Walks both sorted lists together. With old keys A, B and new keys A, C, in that order, A
    // continues, B exits and C enters.
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < next_.size()) {
        if (j == next_.size() || (i < pairs_.size() && pairs_[i].key < next_[j].key)) {
            exit(pairs_[i++]);
        } else if (i == pairs_.size() || next_[j].key < pairs_[i].key) {
            enter(next_[j++]);
        } else {
            Tracked& was = pairs_[i++];
            Tracked& now = next_[j++];
            // A pair that changes between trigger and solid ends as its old kind and starts as the
            // new one, so enters and exits stay matched.
            if (was.trigger != now.trigger) {
                exit(was);
                enter(now);
            } else if (now.trigger) {
                PhysicsEvent e;
                e.type = PhysicsEvent::Type::TriggerStay;
                e.key = now.key;
                e.lo = now.lo;
                e.hi = now.hi;
                stays_.push_back(e);
            } else {
                // A lasting solid pair sends no event; its first touch is carried over, as the new
                // entry starts blank.
                now.point = was.point;
                now.normal = was.normal;
            }
        }
    }
    events.insert(events.end(), enters_.begin(), enters_.end());
    events.insert(events.end(), stays_.begin(), stays_.end());
    // Box2D may free a contact during a later step, so its pointer must not be kept.
    for (Tracked& t : next_) t.contact = nullptr;
    pairs_.swap(next_);
    begins_.clear();
}

// Dropping the pairs here means no exit is sent for them, and the next Update does not follow a
// pointer to a removed record. The notes hold ids, so they are matched by id.
void ContactTracker::Forget(const ColliderRecord* record) {
    std::erase_if(pairs_, [&](const Tracked& t) { return t.lo == record || t.hi == record; });
    std::erase_if(begins_,
                  [&](const Begin& b) { return b.key.lo == record->id || b.key.hi == record->id; });
}

void ContactTracker::Clear() {
    pairs_.clear();
    next_.clear();
    begins_.clear();
}

}  // namespace engine::physics_internal
