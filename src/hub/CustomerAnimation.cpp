/*
 * Runs one walker through its states: walk, goTOMiddle, wait. Walking ends either with the
 * object's removal past the edge or with a press that picks it. The pick raises the title's shared
 * hasCustomer flag, which makes every walker switch off its touch areas on its next update. The
 * picked walker then steps to middlePos, swaps its side view for the back view and saves its role
 * name. Nothing runs in the wait state itself: the end of the back view's clip is what loads the
 * restaurant.
 */
#include "hub/CustomerAnimation.h"

#include "core/CheckClickUIObj.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "hub/StartSushi.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "save/DataManager.h"

namespace hub {

namespace {

// With no StartSushi in the scene this counts as no guest chosen.
bool TitleHasCustomer() {
    const StartSushi* title = StartSushi::Instance();
    return title && title->hasCustomer;
}

}  // namespace

void CustomerAnimation::Start() {
    if (engine::SkeletonAnimation* side = animation.get()) {
        side->gameObject().SetActive(true);
        side->PlayAnimation(kWalkClip, 0);
    }
    if (engine::SkeletonAnimation* back = roleWalkBack.get()) {
        back->gameObject().SetActive(false);
        // Attached while the back view is still hidden, so the listener is in place before
        // EnterShop plays the clip.
        back->onComplete.AddListener(
            [this](const std::string& clip) { FinishedAnimation("complete", clip); }, this);
    }
}

void CustomerAnimation::Update() {
    // Once a guest is chosen, no other walker can be, also none spawned later.
    if (TitleHasCustomer())
        if (engine::GameObject* touch = objTouch.get())
            for (engine::Collider2D* area : touch->GetComponents<engine::Collider2D>())
                area->SetEnabled(false);

    switch (customerState) {
        case CustomerState::walk:
            UpdateWalk();
            break;
        case CustomerState::goTOMiddle:
            UpdateGoToMiddle();
            break;
        case CustomerState::wait:
            break;
    }
}

bool CustomerAnimation::IsTouched() const {
    const engine::Pointer* press = engine::Engine::Get().input().primary();
    if (!press || core::CheckClickUIObj::CheckIsClickUIObj() || !objTouch.get()) return false;
    const engine::RaycastHit2D hit = engine::PhysicsSystem::Get().RaycastFromScreen(press->screen);
    // Anything the ray meets settles the press: if another guest stands there, this one does not
    // claim it for having passed earlier.
    if (hit) return hit.gameObject() == objTouch.get();
    return TouchedWhereItWas(hit.point);
}

bool CustomerAnimation::TouchedWhereItWas(engine::Vec2 point) const {
    // A child's finger lands a moment after the child chose: a press on the street where this
    // guest walked within the last half second (and where no guest is now) still picks it.
    if (TitleHasCustomer()) return false;
    const float behind = transform().localScale.x >= 0 ? 1.0f : -1.0f;  // +1 walks towards -x
    // With scale.x = 1 and speed 3 the lag is +1.5 in x. A press at x = 1.5 is then tested at 0.75
    // and 0, which asks whether the guest covered that spot a quarter or a half second ago.
    const engine::Vec2 lag{behind * speed * kTapLagSeconds, 0};
    for (engine::Collider2D* area : objTouch.get()->GetComponents<engine::Collider2D>()) {
        if (!area->enabled()) continue;
        for (float part : {0.5f, 1.0f})
            if (area->OverlapPoint(point - lag * part)) return true;
    }
    return false;
}

void CustomerAnimation::UpdateWalk() {
    if (engine::Engine::Get().input().GetPointerDown()) {
        // A press holds every walker still for its frame, hit or not.
        if (IsTouched()) {
            engine::Log("点中" + gameObject().name());
            presentation::AudioManager::Instance().PlayEffect("按钮", false);
            // Set at once, so a walker updated later in this frame sees the flag and disables its
            // areas before it tests the same press.
            if (StartSushi* title = StartSushi::Instance()) title->hasCustomer = true;
            customerState = CustomerState::goTOMiddle;
        }
        return;
    }
    const float step = speed * engine::Engine::Get().clock().deltaTime();
    const float direction = transform().localScale.x >= 0 ? -1.0f : 1.0f;
    transform().Translate({direction * step, 0, 0});
    if (WalkedOutOfView()) gameObject().Destroy();
}

bool CustomerAnimation::WalkedOutOfView() const {
    // Only the side it is heading for counts. With the default limit a walker heading left is kept
    // at x = 14, where it may still be coming in, and removed at x = -13.1.
    const float x = transform().position().x;
    const bool headingLeft = transform().localScale.x >= 0;
    return headingLeft ? x < -removeBeyondX : x > removeBeyondX;
}

void CustomerAnimation::UpdateGoToMiddle() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    // With the clock stopped nothing moves; a zero step must not count as arriving.
    if (dt <= 0) return;

    const engine::Vec3 position = transform().position();
    // A reference, so the assignments below turn the walker itself: picked at x = 4 while walking
    // right, it gets scale 1 and faces the door.
    engine::Vec3& scale = transform().localScale;
    if (position.x >= middlePos.x && scale.x < 0)
        scale.x = 1;
    else if (position.x <= middlePos.x && scale.x > 0)
        scale.x = -1;

    if (engine::StepToward(transform(), middlePos.xy(), kDoorSpeed, dt)) EnterShop();
}

void CustomerAnimation::EnterShop() {
    // The steps used only x and y; this also sets the z of middlePos.
    transform().SetPosition(middlePos);
    customerState = CustomerState::wait;
    engine::Log("播放进入动画");
    if (engine::SkeletonAnimation* side = animation.get()) side->gameObject().SetActive(false);
    if (engine::SkeletonAnimation* back = roleWalkBack.get()) {
        back->gameObject().SetActive(true);
        back->PlayAnimation(kWalkClip, 1);
        // Moves the back view alone; the walker's root stays at middlePos.
        back->transform().Translate({0, kBackViewRise, 0});
    }
    // Saved before the clip can end and the restaurant be loaded.
    save::DataManager::Instance().SaveSelectRole(roleName);
}

void CustomerAnimation::FinishedAnimation(const std::string& type,
                                          const std::string& animationName) {
    if (type != "complete" || animationName != kWalkClip) return;
    if (engine::SkeletonAnimation* back = roleWalkBack.get()) back->gameObject().SetActive(false);
    presentation::SceneLoader::Instance().LoadScene(presentation::SceneNames::kRestaurant, true,
                                                    true);
}

}  // namespace hub
