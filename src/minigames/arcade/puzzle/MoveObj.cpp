/*
 * Moves a block by driving its rigidbody's velocity, never its position, so that collisions can
 * stop it. Update handles the state changes from touch input, and FixedUpdate turns the current
 * state into a velocity. The body type goes with the state: static while waiting, dynamic while
 * dragged, kinematic once finished. PointerDown and FixedUpdate share dis, the gap between block
 * and finger at the press, and Finished is called from outside when the target reaches the exit.
 */
#include "minigames/arcade/puzzle/MoveObj.h"

#include <algorithm>
#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "presentation/AudioManager.h"
#include "presentation/ShownObjects.h"

namespace minigames::puzzle {

namespace {

engine::Rigidbody2D* BodyOf(const engine::ObjectHandle& handle) {
    engine::GameObject* o = handle.get();
    return o ? o->GetComponent<engine::Rigidbody2D>() : nullptr;
}

}  // namespace

void MoveObj::Wait() {
    dis = {};
    presentation::SetShown(objTips, false);
    if (engine::Rigidbody2D* body = BodyOf(objMove)) {
        // Locked: a static body stops the others and is moved by nothing.
        body->SetVelocity({});
        body->SetBodyType(engine::RigidbodyType2D::Static);
    }
    moveObjState = MoveObjState::wait;
}

void MoveObj::PointerDown(engine::Vec2 touchWorld) {
    presentation::AudioManager::Instance().PlayEffect("寿司华容道移动");
    // Keeps the grabbed point under the finger, so the block doesn't jump to centre itself there.
    // A block at x = 2 pressed at 2.3 gets dis.x = -0.3, and a finger at 3.3 then asks for x = 3.
    dis = transform().position() - engine::Vec3{touchWorld, 0};
    dis.z = 0;
    if (engine::Rigidbody2D* body = BodyOf(objMove)) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        // The axis across the slide is frozen, so neither the finger nor a push from a neighbour
        // can move the block off its row or column.
        body->SetFreezePositionX(moveDirection == MoveDirection::UpDown);
        body->SetFreezePositionY(moveDirection == MoveDirection::leftRight);
    }
    presentation::SetShown(objTips, true);
    moveObjState = MoveObjState::moving;
}

bool MoveObj::UnderFinger(engine::Vec2 touchWorld) const {
    const engine::Vec2 d = touchWorld - transform().position().xy();
    return std::fabs(d.x) <= sizeUnits.x * 0.5f + kHoldMarginUnits &&
           std::fabs(d.y) <= sizeUnits.y * 0.5f + kHoldMarginUnits;
}

void MoveObj::Update() {
    const engine::Vec2 touch = core::TouchWorldPoint();
    switch (moveObjState) {
        case MoveObjState::wait:
            if (core::PressedObject() == &gameObject()) PointerDown(touch);
            break;
        case MoveObjState::moving:
            // Lifted, or the finger slid off the block: it stays where it is.
            if (!core::TouchHeld() || !UnderFinger(touch)) Wait();
            break;
        case MoveObjState::finished:
            FadeOut();
            break;
    }
}

void MoveObj::FadeOut() {
    // Full alpha is used up in kFadeOutSeconds whatever the frame rate, as each frame takes off
    // its share of that time.
    const float step = engine::Engine::Get().clock().deltaTime() / kFadeOutSeconds;
    for (engine::SpriteRenderer* sprite :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->color.a = std::max(0.0f, sprite->color.a - step);
}

void MoveObj::FixedUpdate() {
    engine::Rigidbody2D* body = BodyOf(objMove);
    if (!body) return;
    const float step = engine::Engine::Get().clock().fixedDeltaTime();
    if (moveObjState == MoveObjState::moving) {
        const engine::Vec2 at = transform().position().xy();
        const engine::Vec2 touch = core::TouchWorldPoint();
        engine::Vec2 want = at;
        if (moveDirection == MoveDirection::leftRight)
            want.x = touch.x + dis.x;
        else
            want.y = touch.y + dis.y;
        // The speed that would close the whole gap in one physics step. With a step of 0.02 s, a
        // gap of 0.1 gives 5 units per second; a gap of 1 would give 50 and is cut to
        // kMaxFollowSpeed, 30.
        engine::Vec2 v = (want - at) * (1.0f / step);
        v.x = std::clamp(v.x, -kMaxFollowSpeed, kMaxFollowSpeed);
        v.y = std::clamp(v.y, -kMaxFollowSpeed, kMaxFollowSpeed);
        body->SetVelocity(v);
    } else if (moveObjState == MoveObjState::finished) {
        body->SetVelocity(finishedMoveDt * finishedMoveSpeed);
    }
}

void MoveObj::Finished(FinishedDirection moveDt) {
    // Only moveRight sets a heading here; for the other values finishedMoveDt keeps what it held,
    // zero by default.
    if (moveDt == FinishedDirection::moveRight) finishedMoveDt = right;
    dis = {};
    presentation::SetShown(objTips, false);
    if (engine::Rigidbody2D* body = BodyOf(objMove)) {
        // Out through the exit: nothing stops it any more.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    moveObjState = MoveObjState::finished;
}

}  // namespace minigames::puzzle
