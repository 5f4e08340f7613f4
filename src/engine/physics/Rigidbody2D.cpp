/*
 * Keeps a component's motion settings and passes them to a Box2D body that may not exist at the
 * moment. Awake registers the component with the physics world and gets a record; the body hangs
 * from that record and can be absent while the record stays. Velocity reads prefer the live body
 * and fall back to the stored fields, so they go on answering without one.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

namespace {
b2Body* BodyOf(physics_internal::BodyRecord* record) {
    return record ? record->body : nullptr;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (record_) record_->world->RemoveBody(record_);
}

void Rigidbody2D::Awake() {
    record_ = PhysicsSystem::Get().world().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    ReleaseBody();
}

void Rigidbody2D::OnDestroy() {
    if (record_) record_->world->RemoveBody(record_);
}

void Rigidbody2D::ReleaseBody() {
    if (!BodyOf(record_)) return;
    // The velocities must be copied before DestroyBody, since velocity() and angularVelocity()
    // read them from the live body.
    velocity_ = velocity();
    angularVelocityDegrees_ = angularVelocity();
    record_->world->DestroyBody(*record_);
}

void Rigidbody2D::Apply() {
    if (record_) record_->world->ApplyProperties(*record_);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    Apply();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = BodyOf(record_)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = BodyOf(record_)) {
        b->SetLinearVelocity({v.x, v.y});
        record_->userVelocity = {v.x, v.y};
    }
}

float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians per second, this class in degrees: a body turning at 3.14159 reads as
    // about 180.
    if (b2Body* b = BodyOf(record_)) return b->GetAngularVelocity() * kRadToDeg;
    return angularVelocityDegrees_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (freezeRotation_) degreesPerSecond = 0;
    angularVelocityDegrees_ = degreesPerSecond;
    if (b2Body* b = BodyOf(record_)) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Apply();
}

void Rigidbody2D::SetMass(float kilograms) {
    // Zero, negative and NaN masses all fail the test and become 0.0001.
    mass_ = kilograms > 0 ? kilograms : 1e-4f;
    Apply();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    // The spin is stopped and the stored value zeroed, so unfreezing later does not bring the old
    // spin back.
    if (freeze) SetAngularVelocity(0);
    Apply();
}

void Rigidbody2D::SetFreezePositionX(bool freeze) {
    freezeX_ = freeze;
}

void Rigidbody2D::SetFreezePositionY(bool freeze) {
    freezeY_ = freeze;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    // Switching off saves the velocities through ReleaseBody; switching on only sets the flag and
    // creates no body here.
    if (!simulated) ReleaseBody();
    simulated_ = simulated;
}

Vec2 Rigidbody2D::position() const {
    return transform().position().xy();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Forces on kinematic and static bodies are dropped, not kept for a later change of type.
    if (bodyType_ != RigidbodyType2D::Dynamic || !record_) return;
    const b2Vec2 f(force.x, force.y);
    b2Body* b = BodyOf(record_);
    if (mode == ForceMode2D::Force) {
        if (b)
            b->ApplyForceToCenter(f, true);
        else
            record_->pendingForce += f;
    } else {
        if (b)
            b->ApplyLinearImpulseToCenter(f, true);
        else
            record_->pendingImpulse += f;
    }
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
    if (!record_) return;
    // Only a request is recorded, so position() is unchanged on return, and a second call before
    // it is handled replaces the first target.
    record_->moveRequested = true;
    record_->moveTarget = {worldPosition.x, worldPosition.y};
}

bool Rigidbody2D::IsAwake() const {
    b2Body* b = BodyOf(record_);
    return b && b->IsAwake();
}

}  // namespace engine
