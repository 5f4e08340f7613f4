/*
 * Mirrors the scene's bodies and colliders into a Box2D world, steps that world and answers point,
 * circle and ray queries on it. Sync is the common entry: it brings bodies up to date, then the
 * colliders that take their frame from them, then masses and stored forces, and last has the broad
 * phase pair what changed. Step wraps the simulation between Sync and the write-back to the
 * Transforms, then runs the overlap pass and compares contacts to fill the event list. Queries
 * call Sync as well, so they see Transforms set since the last step. The `moved` flags and the
 * fixture generation, kept in the records, tell the overlap pass which pairs to test again or
 * drop.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace engine::physics_internal {

namespace {

// Child shapes are rebuilt only when their placement on the body really changed, not for the
// rounding noise of recomputing it from moved parents.
constexpr float kLinearTolerance = 1e-5f;
// Looser than the linear part because offsets come from subtracting world positions: near 1000
// units neighbouring floats are about 0.00006 apart, which still passes.
constexpr float kTranslationTolerance = 1e-4f;

// A NaN in any entry fails its comparison, so such a matrix counts as different.
bool Near(const Affine2D& p, const Affine2D& q) {
    return std::fabs(p.a - q.a) <= kLinearTolerance && std::fabs(p.b - q.b) <= kLinearTolerance &&
           std::fabs(p.c - q.c) <= kLinearTolerance && std::fabs(p.d - q.d) <= kLinearTolerance &&
           std::fabs(p.tx - q.tx) <= kTranslationTolerance &&
           std::fabs(p.ty - q.ty) <= kTranslationTolerance;
}

bool Finite(const Pose& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.angle);
}

// The position comes from the matrix the caller already has, so that it is not computed twice; the
// angle is turned into radians for Box2D.
Pose PoseOf(const Transform& t, const Affine2D& world) {
    return {world.tx, world.ty, t.rotationZ() * kDegToRad};
}

// Inverse of the rotation and translation of a body frame.
Affine2D FrameInverse(const Pose& p) {
    // Example: a frame at (3, 2) turned by 90 degrees has c = 0 and s = 1, which gives the
    // translation (-2, 3). The world point (3, 3), one unit above the frame's origin, then becomes
    // (1, 0), one unit along the body's own x axis.
    const float c = std::cos(p.angle), s = std::sin(p.angle);
    return {c, -s, s, c, -(c * p.x + s * p.y), s * p.x - c * p.y};
}

// Folds the addresses of all ancestors into one number, in order, so that SyncCollider can notice
// a new parent at any level without searching for the body again. An object without a parent gets
// 0. Bodies added or removed on an unchanged chain do not show here; AddBody and RemoveBody clear
// ownerResolved for that.
std::uintptr_t ParentChainKey(const GameObject& obj) {
    std::uintptr_t key = 0;
    for (const GameObject* p = obj.parent(); p; p = p->parent())
        key = key * 1000003u ^ reinterpret_cast<std::uintptr_t>(p);
    return key;
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Binary search, so the list must stay sorted by id. It does because ids only grow, new records
// are appended and erasing keeps the order. Returns end() when the id is not there.
template <class Records>
auto FindById(Records& records, std::uint64_t id) {
    auto it = std::lower_bound(records.begin(), records.end(), id,
                               [](const auto& r, std::uint64_t v) { return r->id < v; });
    return it != records.end() && (*it)->id == id ? it : records.end();
}

}  // namespace

// Box2D does not step a sleeping body, so one resting on a shape that moves away would stay
// hanging. The contact list also holds pairs whose boxes merely overlap, so close neighbours may
// be woken too. With `only` set, just the contacts of that fixture count.
void WakeTouching(b2Body* body, const b2Fixture* only) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (only && c->GetFixtureA() != only && c->GetFixtureB() != only) continue;
        if (e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
    }
}

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, -9.81f)) {
    world_.SetContactListener(&contacts_);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the engine's systems must not reach back into a dead world.
    for (auto& b : bodies_) b->rb->record_ = nullptr;
    for (auto& c : colliders_) c->collider->record_ = nullptr;
    // Box2D holds a bare pointer to the tracker; clearing it keeps the world from calling a
    // tracker that is already destroyed while the members go away.
    world_.SetContactListener(nullptr);
}

// ---- bodies -------------------------------------------------------------------------------

BodyRecord* PhysicsWorld::AddBody(Rigidbody2D& rb) {
    // Only the record is made here; the Box2D body follows in the next Sync, once the Transform
    // has been read.
    auto record = std::make_unique<BodyRecord>();
    record->world = this;
    record->rb = &rb;
    record->id = nextBodyId_++;
    BodyRecord* raw = record.get();
    bodies_.push_back(std::move(record));
    // Colliders below it now belong to it.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->record_) c->record_->ownerResolved = false;
    // The record has its own heap allocation, so this pointer stays valid while bodies_ grows or
    // shrinks around it, until RemoveBody erases it.
    return raw;
}

void PhysicsWorld::RemoveBody(BodyRecord* record) {
    // First, while the fixtures can still be walked: it clears the fixture pointers the collider
    // records hold into this body.
    DestroyBody(*record);
    for (auto& c : colliders_)
        if (c->owner == record) {
            c->owner = nullptr;
            c->onOwnerObject = false;
            // Makes the next sync look for another body further up the parents, or give the
            // collider a static body of its own.
            c->ownerResolved = false;
        }
    record->rb->record_ = nullptr;
    // Erasing frees the record, so this has to stay the last use of it.
    auto it = FindById(bodies_, record->id);
    if (it != bodies_.end()) bodies_.erase(it);
}

// Does nothing without a live body, so SyncBody can call it on every sync of a disabled component.
// The colliders keep their owner and are rebuilt when the body is made again.
void PhysicsWorld::DestroyBody(BodyRecord& record) {
    if (!record.body) return;
    // Box2D frees the fixtures together with the body, so each collider record has to forget its
    // pointers before that. The raised generation makes the overlap pass drop candidates that
    // still point at them.
    for (b2Fixture* f = record.body->GetFixtureList(); f; f = f->GetNext()) {
        if (ColliderRecord* c = RecordOf(f)) {
            c->fixtures.clear();
            c->proxies.clear();
            c->knownFat.clear();
            c->built = false;
            c->builtOn = nullptr;
            c->moved = true;
            ++c->fixtureGeneration;
        }
    }
    // Has to come before the destruction, which takes the contact list with it.
    WakeTouching(record.body);
    world_.DestroyBody(record.body);
    record.body = nullptr;
    record.moved = true;
}

void PhysicsWorld::CreateBody(BodyRecord& record, const Pose& pose) {
    const Rigidbody2D& rb = *record.rb;
    b2BodyDef def;
    def.type = ToBox2D(rb.bodyType_);
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle;
    def.linearVelocity.Set(rb.velocity_.x, rb.velocity_.y);
    // Box2D keeps a starting spin even on a body that may not rotate.
    def.angularVelocity = rb.freezeRotation_ ? 0.0f : rb.angularVelocityDegrees_ * kDegToRad;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    // Lets code that holds only the Box2D body find its record again.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    record.body = world_.CreateBody(&def);
    // The body starts where the Transform is, so the next SyncBody sees no move by code.
    record.synced = pose;
    record.moved = true;
    // The body has no shapes yet; Sync computes the mass after the colliders have added theirs.
    record.massDirty = true;
}

void PhysicsWorld::ApplyProperties(BodyRecord& record) {
    b2Body* body = record.body;
    // Without a live body nothing is lost: CreateBody reads the same properties from the
    // component.
    if (!body) return;
    const Rigidbody2D& rb = *record.rb;
    const b2BodyType type = ToBox2D(rb.bodyType_);
    if (body->GetType() != type) {
        // Box2D drops the body's contacts here; look for them again before the next step so that
        // pairs that still touch do not end and begin again.
        body->SetType(type);
        record.moved = true;
        // Pairs the overlap pass keeps for this body's shapes are judged anew (Box2D reports
        // them again at the next sync).
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (ColliderRecord* c = RecordOf(f)) ++c->fixtureGeneration;
    }
    // The body is woken because a sleeping one would not react to the new gravity.
    if (body->GetGravityScale() != rb.gravityScale_) {
        body->SetGravityScale(rb.gravityScale_);
        body->SetAwake(true);
    }
    if (body->IsFixedRotation() != rb.freezeRotation_) body->SetFixedRotation(rb.freezeRotation_);
    body->SetLinearDamping(rb.drag_);
    body->SetAngularDamping(rb.angularDrag_);
    // Has to come last: SetType and SetFixedRotation make Box2D recompute the mass from the
    // shapes, which would replace the component's mass.
    ApplyMass(record);
}

void PhysicsWorld::ApplyMass(BodyRecord& record) {
    // Cleared for other body types too, where the mass has no effect. A later change to dynamic
    // goes through ApplyProperties, which applies it then.
    record.massDirty = false;
    b2Body* body = record.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // The component's mass wins over the shapes' area; the shapes only give the centre and the
    // spread of the mass.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // Box2D turns a mass of zero or less into 1 kg, so a tiny positive floor keeps very light
    // bodies light.
    const float mass = std::max(record.rb->mass_, 1e-4f);
    const float centreTerm = b2Dot(md.center, md.center);
    float inertia = 0;
    if (md.mass > 0) {
        const float aboutCentre = md.I - md.mass * centreTerm;
        // Box2D gives and takes the inertia about the body's origin, but only the part about the
        // centre scales with the shapes' spread. Example: a 2 by 1 box centred at (1, 0) has mass
        // 2 and inertia 2.833, of which 0.833 is about its centre. For a mass of 6 that part grows
        // to 2.5, and adding 6 * 1 gives 8.5. With no shapes or a fixed rotation the inertia stays
        // 0.
        if (aboutCentre > 0) inertia = aboutCentre * (mass / md.mass) + mass * centreTerm;
    }
    md.mass = mass;
    md.I = inertia;
    body->SetMassData(&md);
}

void PhysicsWorld::SyncBody(BodyRecord& record) {
    const Rigidbody2D& rb = *record.rb;
    if (!rb.isActiveAndEnabled() || !rb.simulated_) {
        DestroyBody(record);
        return;
    }
    const Transform& t = rb.transform();
    const Affine2D m = t.WorldMatrix();
    const Pose pose = PoseOf(t, m);
    // A bad position leaves the body as it was, or not yet made; NaN must not reach Box2D. The
    // warning appears once per world, shared with the colliders.
    if (!Finite(pose)) {
        if (!warnedBadPose_)
            LogWarning("physics: object \"" + rb.gameObject().name() + "\" has no finite position");
        warnedBadPose_ = true;
        return;
    }
    // Stored even when the pose is unchanged, since the scale may have changed alone; colliders on
    // this object read it in SyncCollider.
    record.syncedMatrix = m;
    if (!record.body) {
        CreateBody(record, pose);
        return;
    }
    // An exact comparison is enough because AfterStep stores in `synced` what the Transform reads
    // back, not what Box2D computed.
    if (pose == record.synced) return;
    // Code moved the object: the body follows at once.
    record.body->SetTransform({pose.x, pose.y}, pose.angle);
    record.synced = pose;
    record.moved = true;
    WakeTouching(record.body);
    if (record.body->GetType() == b2_dynamicBody) record.body->SetAwake(true);
}

// ---- colliders ----------------------------------------------------------------------------

ColliderRecord* PhysicsWorld::AddCollider(Collider2D& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->world = this;
    record->collider = &collider;
    record->id = nextColliderId_++;
    // Copied so that PickOrder can rank hits by object without going through the component.
    record->objectId = collider.gameObject().id();
    ColliderRecord* raw = record.get();
    colliders_.push_back(std::move(record));
    return raw;
}

void PhysicsWorld::RemoveCollider(ColliderRecord* record) {
    DetachCollider(*record);
    // Without this the tracker would keep a pointer to the record and report an exit for a
    // collider that is gone.
    contacts_.Forget(record);
    record->collider->record_ = nullptr;
    record->collider = nullptr;
    record->dead = true;
    auto it = FindById(colliders_, record->id);
    if (it != colliders_.end()) {
        // Overlap candidates and the events of the last step may still point at the record, so it
        // is only marked dead here. The next Step frees it after the overlap pass has dropped
        // those candidates.
        dead_.push_back(std::move(*it));
        colliders_.erase(it);
    }
}

void PhysicsWorld::DestroyFixtures(ColliderRecord& record) {
    // builtOn is null once DestroyBody has taken the fixtures along, so fixtures that no longer
    // exist are not touched.
    if (record.builtOn) {
        for (b2Fixture* f : record.fixtures) {
            WakeTouching(record.builtOn, f);
            record.builtOn->DestroyFixture(f);
        }
        // The mass depends on the shapes left on the body; Sync recomputes it once, after all
        // colliders are done.
        if (record.owner && !record.fixtures.empty()) record.owner->massDirty = true;
    }
    record.fixtures.clear();
    record.proxies.clear();
    record.knownFat.clear();
    record.built = false;
    record.builtOn = nullptr;
    record.moved = true;
    ++record.fixtureGeneration;
}

void PhysicsWorld::DetachCollider(ColliderRecord& record) {
    // A collider whose geometry gave no shapes is built but has no fixtures. Once detached, both
    // tests fail, so repeated calls do not raise the generation again.
    if (record.built || !record.fixtures.empty()) DestroyFixtures(record);
    if (record.ownBody) {
        world_.DestroyBody(record.ownBody);
        record.ownBody = nullptr;
        record.moved = true;
    }
}

void PhysicsWorld::SyncCollider(ColliderRecord& record) {
    Collider2D& collider = *record.collider;
    GameObject& obj = collider.gameObject();
    // On the object of a body that is simulated now, the object is known to be active.
    const bool onLiveBody = record.onOwnerObject && record.owner && record.owner->body;
    if (onLiveBody ? !collider.enabled() : !collider.isActiveAndEnabled()) {
        DetachCollider(record);
        return;
    }
    const std::uintptr_t chain = ParentChainKey(obj);
    if (!record.ownerResolved || chain != record.parentChainKey) {
        Rigidbody2D* rb = obj.GetComponentInParent<Rigidbody2D>();
        BodyRecord* owner = rb ? rb->record_ : nullptr;
        if (owner != record.owner) {
            // Before the owner changes, because DestroyFixtures marks the mass of the owner still
            // stored in the record.
            DestroyFixtures(record);
            record.owner = owner;
        }
        record.onOwnerObject = rb && &rb->gameObject() == &obj;
        record.ownerResolved = true;
        record.parentChainKey = chain;
    }

    b2Body* target = nullptr;
    Pose frame;
    Affine2D world;
    if (record.owner) {
        BodyRecord& owner = *record.owner;
        // The collider follows its body out of the simulation instead of turning into a static
        // one.
        if (!owner.body) {  // the body is not simulated
            DetachCollider(record);
            return;
        }
        // The collider stood alone until now; its static body goes, since the shapes belong on the
        // owner's body from here on.
        if (record.ownBody) {
            DestroyFixtures(record);
            world_.DestroyBody(record.ownBody);
            record.ownBody = nullptr;
        }
        target = owner.body;
        frame = owner.synced;
        // SyncBody has just computed this matrix for the body's object, which is one reason bodies
        // are synced before colliders.
        world = record.onOwnerObject ? owner.syncedMatrix : obj.transform().WorldMatrix();
    } else {
        const Transform& t = obj.transform();
        world = t.WorldMatrix();
        frame = PoseOf(t, world);
        if (!Finite(frame)) {
            if (!warnedBadPose_)
                LogWarning("physics: object \"" + obj.name() + "\" has no finite position");
            warnedBadPose_ = true;
            return;
        }
        // A collider without a rigidbody gets its own static body, placed at its object and moved
        // along whenever the Transform changes.
        if (!record.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(frame.x, frame.y);
            def.angle = frame.angle;
            record.ownBody = world_.CreateBody(&def);
            record.ownSynced = frame;
            record.moved = true;
        } else if (!(frame == record.ownSynced)) {
            record.ownBody->SetTransform({frame.x, frame.y}, frame.angle);
            record.ownSynced = frame;
            record.moved = true;
            WakeTouching(record.ownBody);
        }
        target = record.ownBody;
    }

    // A cheap test for an unchanged placement that avoids the matrix product. Example: a body at
    // (5, 0) with a child at (7, 1) gives the offset (2, 1); after both move by one unit it is
    // still (2, 1), and the stored matrix is used again. The angle must match too, because the
    // frame's inverse depends on it.
    Affine2D from = world;
    from.tx -= frame.x;
    from.ty -= frame.y;
    const bool samePlacement = record.built && frame.angle == record.builtFrameAngle &&
                               from.a == record.builtFrom.a && from.b == record.builtFrom.b &&
                               from.c == record.builtFrom.c && from.d == record.builtFrom.d &&
                               from.tx == record.builtFrom.tx && from.ty == record.builtFrom.ty;
    const Affine2D toBody = samePlacement ? record.builtMatrix : FrameInverse(frame) * world;
    // Has to run before the comparison below, and Rebuild makes the shapes from the same scratch
    // geometry.
    collider.GetGeometry(record.scratch);
    const bool same =
        record.built && record.builtOn == target && record.scratch == record.builtGeometry &&
        record.builtTrigger == collider.isTrigger && record.builtFriction == collider.friction &&
        record.builtBounciness == collider.bounciness && Near(toBody, record.builtMatrix);
    if (!same) Rebuild(record, target, toBody);
    // These follow every sync, while builtMatrix changes only in Rebuild. Small drifts are
    // therefore measured against the shapes as built and cannot creep past the tolerance
    // unnoticed.
    record.builtFrom = from;
    record.builtFrameAngle = frame.angle;
    record.bodyUpright = frame.angle == 0.0f;
}

void PhysicsWorld::Rebuild(ColliderRecord& record, b2Body* target, const Affine2D& toBody) {
    DestroyFixtures(record);
    const Collider2D& collider = *record.collider;
    ShapeList shapes;
    BuildShapes(record.scratch, toBody, shapes);
    b2FixtureDef def;
    def.isSensor = collider.isTrigger;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    // With density 1 the mass Box2D computes equals the area, which ApplyMass then scales to the
    // component's mass.
    def.density = 1.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    if (shapes.hasCircle) {
        // CreateFixture copies the shape, so the local list may go away when this method ends.
        def.shape = &shapes.circle;
        record.fixtures.push_back(target->CreateFixture(&def));
    }
    for (const b2PolygonShape& p : shapes.polygons) {
        def.shape = &p;
        record.fixtures.push_back(target->CreateFixture(&def));
    }
    record.built = true;
    ++record.fixtureGeneration;
    record.uprightBox = false;
    // Four corners with every normal exactly along an axis make an upright rectangle, for which
    // the overlap pass can compare bounds instead of running the exact test. A normal such as
    // (0.7, 0.7), or one with a tiny rounding remainder, rules that out.
    if (record.fixtures.size() == 1 && !shapes.hasCircle) {
        const b2PolygonShape& box = shapes.polygons.front();
        record.uprightBox = box.m_count == 4;
        for (int i = 0; i < box.m_count; ++i)
            if (box.m_normals[i].x != 0.0f && box.m_normals[i].y != 0.0f) record.uprightBox = false;
    }
    record.builtOn = target;
    record.builtGeometry = record.scratch;
    record.builtMatrix = toBody;
    record.builtTrigger = collider.isTrigger;
    record.builtFriction = collider.friction;
    record.builtBounciness = collider.bounciness;
    record.moved = true;
    if (record.owner) record.owner->massDirty = true;
}

// ---- stepping -----------------------------------------------------------------------------

void PhysicsWorld::Sync() {
    // The order matters: a collider reads its owner's body, pose and matrix, and the mass needs
    // the final set of shapes.
    for (auto& b : bodies_) SyncBody(*b);
    for (auto& c : colliders_) SyncCollider(*c);
    for (auto& b : bodies_) {
        if (b->massDirty) ApplyMass(*b);
        if (b->body &&
            (b->pendingForce.LengthSquared() > 0 || b->pendingImpulse.LengthSquared() > 0)) {
            // Forces asked for before the body existed, now that it has its mass.
            if (b->body->GetType() == b2_dynamicBody) {
                b->body->ApplyForceToCenter(b->pendingForce, true);
                b->body->ApplyLinearImpulseToCenter(b->pendingImpulse, true);
            }
            // Cleared for kinematic and static bodies as well, so a force asked for earlier does
            // not act if the body becomes dynamic later.
            b->pendingForce.SetZero();
            b->pendingImpulse.SetZero();
        }
    }
    // New broad-phase pairs of shapes that were made, moved or changed type: Box2D's contacts
    // are made now rather than at the end of the step, so that this step already reports them,
    // and the overlap pass sees the pairs Box2D leaves out.
    b2ContactManager& contacts = contactManager();
    PairForwarder forwarder(contacts, overlaps_);
    // This empties the broad phase's list of moved shapes, so a new pair is reported once; the
    // forwarder therefore has to hand it to the right side at that moment.
    contacts.m_broadPhase.UpdatePairs(&forwarder);
}

b2ContactManager& PhysicsWorld::contactManager() {
    // The world hands out its contact manager read-only; the object itself is not const.
    return const_cast<b2ContactManager&>(world_.GetContactManager());
}

void PhysicsWorld::BeforeStep(BodyRecord& record, float seconds) {
    b2Body* body = record.body;
    const Rigidbody2D& rb = *record.rb;
    if (body->GetType() == b2_staticBody) {
        record.moveRequested = false;
        return;
    }
    if (record.moveRequested) {
        record.userVelocity = body->GetLinearVelocity();
        // The speed that covers the distance in exactly this step: from x = 1 to x = 1.5 in 0.02 s
        // is 25 units per second. Step has already ruled out a time of zero.
        const b2Vec2 v = (1.0f / seconds) * (record.moveTarget - body->GetPosition());
        body->SetLinearVelocity(v);
        body->SetAwake(true);
    }
    // After the move request, so a locked axis wins over MovePosition.
    if (body->GetType() == b2_dynamicBody && (rb.freezeX_ || rb.freezeY_)) {
        b2Vec2 v = body->GetLinearVelocity();
        if (rb.freezeX_) v.x = 0;
        if (rb.freezeY_) v.y = 0;
        body->SetLinearVelocity(v);
        // Gravity and contacts can still push along a locked axis inside the step; AfterStep puts
        // this coordinate back.
        record.lockedPosition = body->GetPosition();
    }
}

void PhysicsWorld::AfterStep(BodyRecord& record) {
    b2Body* body = record.body;
    const Rigidbody2D& rb = *record.rb;
    if (body->GetType() == b2_staticBody) return;
    if (record.moveRequested) {
        record.moveRequested = false;
        // The speed was borrowed for the move only, so the body does not glide on afterwards. A
        // dynamic body stays where contacts let it go; only a kinematic one is set on the target.
        body->SetLinearVelocity(record.userVelocity);
        // Land exactly where asked, not where the float integration put the body.
        if (body->GetType() == b2_kinematicBody && !(body->GetPosition() == record.moveTarget))
            body->SetTransform(record.moveTarget, body->GetAngle());
    }
    if (body->GetType() == b2_dynamicBody && (rb.freezeX_ || rb.freezeY_)) {
        b2Vec2 p = body->GetPosition();
        b2Vec2 v = body->GetLinearVelocity();
        if (rb.freezeX_) p.x = record.lockedPosition.x, v.x = 0;
        if (rb.freezeY_) p.y = record.lockedPosition.y, v.y = 0;
        if (!(p == body->GetPosition())) body->SetTransform(p, body->GetAngle());
        body->SetLinearVelocity(v);
    }
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    // A body that did not move leaves its Transform untouched.
    if (p.x == record.synced.x && p.y == record.synced.y && angle == record.synced.angle) return;
    Transform& t = record.rb->transform();
    // Position and rotation are written separately, each only when it changed, and the depth z is
    // kept because the simulation knows nothing of it.
    if (p.x != record.synced.x || p.y != record.synced.y) t.SetPosition({p.x, p.y, t.position().z});
    if (angle != record.synced.angle) t.SetRotationZ(angle * kRadToDeg);
    // Keep what the Transform now says, so that the next sync sees no move by code.
    record.syncedMatrix = t.WorldMatrix();
    record.synced = PoseOf(t, record.syncedMatrix);
    record.moved = true;
    if (body->GetType() == b2_kinematicBody) {
        b2BroadPhase& broadPhase = contactManager().m_broadPhase;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (ColliderRecord* c = RecordOf(f)) {
                c->sweptBounds = true;
                // SyncCollider set this from the angle before the step; the overlap pass needs the
                // one after it.
                c->bodyUpright = angle == 0.0f;
                overlaps_.FindNeighbours(broadPhase, *c);
            }
    }
}

// Called only at the end of a step's overlap pass. A Sync made by a query in between may set these
// flags, and they have to last until the next Step uses them.
void PhysicsWorld::ClearMoved() {
    for (auto& b : bodies_) b->moved = false;
    for (auto& c : colliders_) c->moved = c->sweptBounds = false;
}

void PhysicsWorld::Step(float seconds, std::vector<PhysicsEvent>& events) {
    events.clear();
    // Written this way round so that NaN is turned away too; the event list is already empty by
    // then.
    if (!(seconds > 0)) return;
    Sync();
    for (auto& b : bodies_)
        if (b->body) BeforeStep(*b, seconds);
    world_.Step(seconds, PhysicsSystem::kVelocityIterations, PhysicsSystem::kPositionIterations);
    for (auto& b : bodies_)
        if (b->body) AfterStep(*b);
    // Taken after the write-back, so that moves by code and moves by the simulation both count.
    for (auto& c : colliders_) c->movedNow = c->Moved();
    overlaps_.Update(contactManager().m_broadPhase);
    // Only now has the overlap pass dropped its candidates with dead records; freeing them earlier
    // would leave it reading freed memory.
    dead_.clear();
    ClearMoved();
    contacts_.Update(world_, overlaps_.pairs(), events);
}

// ---- queries ------------------------------------------------------------------------------

namespace {

bool Wanted(const ColliderRecord* r, const b2Fixture* f, QueryTriggers triggers) {
    if (!r) return false;
    if (triggers == QueryTriggers::Exclude && f->IsSensor()) return false;
    // An object waiting for its destruction can still have fixtures in the world, but queries
    // should no longer find it.
    return !r->collider->gameObject().destroyPending();
}

// Nearest the camera (lowest z) first, then the newest object, then the newest collider.
bool PickOrder(const ColliderRecord* a, float za, const ColliderRecord* b, float zb) {
    if (za != zb) return za < zb;
    if (a->objectId != b->objectId) return a->objectId > b->objectId;
    // Collider ids are unique, so two different colliders never tie and the order does not depend
    // on how the broad phase visits them.
    return a->id > b->id;
}

float DepthOf(const ColliderRecord* r) {
    return r->collider->transform().position().z;
}

// Box2D reports every fixture whose enlarged box meets the query box, so `test` makes the exact
// decision. Returning true goes on with the search.
class Collect : public b2QueryCallback {
  public:
    template <class Test>
    Collect(QueryTriggers triggers, Test test) : triggers_(triggers), test_(std::move(test)) {}
    bool ReportFixture(b2Fixture* f) override {
        ColliderRecord* r = RecordOf(f);
        if (!Wanted(r, f, triggers_)) return true;
        // A collider may consist of several fixtures; after the first hit the others need no test.
        if (std::find(hits.begin(), hits.end(), r) != hits.end()) return true;
        if (test_(f)) hits.push_back(r);
        return true;
    }
    std::vector<ColliderRecord*> hits;

  private:
    QueryTriggers triggers_;
    std::function<bool(b2Fixture*)> test_;
};

void Sorted(std::vector<ColliderRecord*>& hits, std::vector<Collider2D*>& out) {
    // The depth is read once per hit here instead of in every comparison of the sort.
    std::vector<std::pair<float, ColliderRecord*>> keyed;
    keyed.reserve(hits.size());
    for (ColliderRecord* r : hits) keyed.emplace_back(DepthOf(r), r);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        return PickOrder(x.second, x.first, y.second, y.first);
    });
    out.clear();
    for (const auto& k : keyed) out.push_back(k.second->collider);
}

}  // namespace

void PhysicsWorld::OverlapPoint(Vec2 world, QueryTriggers triggers, std::vector<Collider2D*>& out) {
    out.clear();
    if (colliders_.empty()) return;
    Sync();
    const b2Vec2 p(world.x, world.y);
    Collect collect(triggers, [&](b2Fixture* f) { return f->TestPoint(p); });
    b2AABB box;
    // The small box only collects candidates; TestPoint decides, so its size does not widen the
    // result.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_.QueryAABB(&collect, box);
    Sorted(collect.hits, out);
}

void PhysicsWorld::OverlapCircle(Vec2 center, float radius, QueryTriggers triggers,
                                 std::vector<Collider2D*>& out) {
    out.clear();
    if (colliders_.empty()) return;
    // A radius of zero, a negative one or NaN is treated as a point.
    if (!(radius > 0)) {
        OverlapPoint(center, triggers, out);
        return;
    }
    Sync();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set({center.x, center.y}, 0.0f);
    Collect collect(triggers, [&](b2Fixture* f) {
        // The query box reaches past the circle at its corners: with radius 1, a spot at (0.9,
        // 0.9) from the centre lies in the box but 1.27 away. This test leaves such shapes out.
        return b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform());
    });
    b2AABB box;
    box.lowerBound = b2Vec2(center.x - radius, center.y - radius);
    box.upperBound = b2Vec2(center.x + radius, center.y + radius);
    world_.QueryAABB(&collect, box);
    Sorted(collect.hits, out);
}

void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryTriggers triggers,
                              std::vector<RaycastHit2D>& out) {
    out.clear();
    if (colliders_.empty()) return;
    const float len = direction.Length();
    if (!(len > 1e-6f) || !(distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return;
    // An infinite distance is allowed and ends up at the limit, which keeps the end point finite.
    distance = std::min(distance, PhysicsSystem::kMaxRayDistance);
    Sync();
    const Vec2 dir = direction / len;
    const b2Vec2 p1(origin.x, origin.y);
    const b2Vec2 p2(origin.x + dir.x * distance, origin.y + dir.y * distance);

    struct Hit {
        ColliderRecord* record;
        float fraction;
        b2Vec2 point, normal;
    };
    class Ray : public b2RayCastCallback {
      public:
        explicit Ray(QueryTriggers t) : triggers(t) {}
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            ColliderRecord* r = RecordOf(f);
            // -1 makes Box2D skip this fixture and go on with the ray unchanged.
            if (!Wanted(r, f, triggers)) return -1.0f;
            // One hit per collider: its nearest fixture.
            for (Hit& h : hits)
                if (h.record == r) {
                    if (fraction < h.fraction) h = {r, fraction, point, normal};
                    return 1.0f;
                }
            hits.push_back({r, fraction, point, normal});
            // 1 keeps the ray at full length. Returning the fraction would shorten it to this hit
            // and lose the colliders behind.
            return 1.0f;
        }
        QueryTriggers triggers;
        std::vector<Hit> hits;
    } ray(triggers);
    world_.RayCast(&ray, p1, p2);
    std::vector<std::pair<float, Hit>> keyed;
    for (const Hit& h : ray.hits) keyed.emplace_back(DepthOf(h.record), h);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        // Nearest along the ray first; depth and age decide only between hits at the same
        // fraction.
        if (x.second.fraction != y.second.fraction) return x.second.fraction < y.second.fraction;
        return PickOrder(x.second.record, x.first, y.second.record, y.first);
    });
    for (const auto& [z, h] : keyed) {
        RaycastHit2D hit;
        hit.collider = h.record->collider;
        hit.point = {h.point.x, h.point.y};
        hit.normal = {h.normal.x, h.normal.y};
        hit.fraction = h.fraction;
        // The fraction refers to the shortened ray: 0.25 of a ray of 40 units is a distance of 10.
        hit.distance = h.fraction * distance;
        out.push_back(hit);
    }
}

bool PhysicsWorld::ColliderOverlapsPoint(ColliderRecord& record, Vec2 world) {
    // A collider that is switched off loses its fixtures here, so the answer is then false.
    // Triggers are tested like solid shapes.
    Sync();
    for (b2Fixture* f : record.fixtures)
        if (f->TestPoint({world.x, world.y})) return true;
    return false;
}

}  // namespace engine::physics_internal
