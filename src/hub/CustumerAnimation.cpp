/*
 * Takes a title-scene walker through three states: it crosses the street, heads for the door point
 * once pressed, then waits while its back view walks in. Update dispatches on custumerState. A
 * successful press sets hasCustumer on StartSuShi, which the walkers share and test at the start
 * of Update to switch off their touch areas. After arrival the back view's completion event, not
 * Update, brings up the restaurant.
 */
#include "hub/CustumerAnimation.h"

#include "core/CheckClickUIObj.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "hub/StartSuShi.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "save/DataManager.h"

namespace hub {

namespace {

// False while there is no StartSuShi instance, so touch areas then stay as they are.
bool TitleHasCustomer() {
    const StartSuShi* title = StartSuShi::Instance();
    return title && title->hasCustumer;
}

}  // namespace

void CustumerAnimation::Start() {
    if (engine::SkeletonAnimation* side = animation.get()) {
        side->gameObject().SetActive(true);
        side->PlayAnimation(kWalkClip, 0);
    }
    if (engine::SkeletonAnimation* back = roleWalkBack.get()) {
        back->gameObject().SetActive(false);
        // Registered here, before any walk-in can start, so EnterShop only has to play the clip.
        back->onComplete.AddListener(
            [this](const std::string& clip) { FinishedAnimation("complete", clip); }, this);
    }
}

void CustumerAnimation::Update() {
    // Once a guest is chosen, no other walker can be, also none spawned later.
    if (TitleHasCustomer())
        if (engine::GameObject* touch = objTouch.get())
            for (engine::Collider2D* area : touch->GetComponents<engine::Collider2D>())
                area->SetEnabled(false);

    switch (custumerState) {
        case CustumerState::walk:
            UpdateWalk();
            break;
        case CustumerState::goTOMiddle:
            UpdateGoToMiddle();
            break;
        case CustumerState::wait:
            break;
    }
}

// The interface wins over the walker: a press that CheckIsClickUIObj claims counts as no touch.
// The ray must hit the objTouch object itself, and the handle is tested first so that a hit never
// gets compared with an empty one.
bool CustumerAnimation::IsTouched() const {
    const engine::Pointer* press = engine::Engine::Get().input().primary();
    if (!press || core::CheckClickUIObj::CheckIsClickUIObj()) return false;
    const engine::RaycastHit2D hit = engine::PhysicsSystem::Get().RaycastFromScreen(press->screen);
    return hit && objTouch.get() && hit.gameObject() == objTouch.get();
}

void CustumerAnimation::UpdateWalk() {
    if (engine::Engine::Get().input().GetPointerDown()) {
        // A press holds every walker still for its frame, hit or not.
        if (IsTouched()) {
            engine::Log("点中" + gameObject().name());
            presentation::AudioManager::Instance().PlayEffect("按钮", false);
            if (StartSuShi* title = StartSuShi::Instance()) title->hasCustumer = true;
            // Movement toward the door starts with the next Update, because this frame returns
            // below.
            custumerState = CustumerState::goTOMiddle;
        }
        return;
    }
    const float step = speed * engine::Engine::Get().clock().deltaTime();
    // The sign comes from the facing: scale 1 gives -1, so at speed 3 and a 0.02 s frame the
    // walker moves -0.06 in x.
    const float direction = transform().localScale.x >= 0 ? -1.0f : 1.0f;
    transform().Translate({direction * step, 0, 0});
    if (WalkedOutOfView()) gameObject().Destroy();
}

// Only the side the walker heads for is tested, so it may start beyond the limit on the other
// side: facing left at x = 14 it stays, and it goes once x drops below -13.
bool CustumerAnimation::WalkedOutOfView() const {
    const float x = transform().position().x;
    const bool headingLeft = transform().localScale.x >= 0;
    return headingLeft ? x < -removeBeyondX : x > removeBeyondX;
}

void CustumerAnimation::UpdateGoToMiddle() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    // With the clock stopped nothing moves; a zero step must not count as arriving.
    if (dt <= 0) return;

    const engine::Vec3 position = transform().position();
    // A reference, so the assignments below turn the figure at once: at x = 4 with scale -1 it
    // becomes 1 and faces the door point at x = 0.
    engine::Vec3& scale = transform().localScale;
    if (position.x >= middlePos.x && scale.x < 0)
        scale.x = 1;
    else if (position.x <= middlePos.x && scale.x > 0)
        scale.x = -1;

    // Only x and y are stepped; EnterShop then sets the whole of middlePos, z included.
    if (engine::StepToward(transform(), middlePos.xy(), kDoorSpeed, dt)) EnterShop();
}

// Must run once per walker, because the rise is added to the back view's current position. Leaving
// goTOMiddle for wait ensures that.
void CustumerAnimation::EnterShop() {
    transform().SetPosition(middlePos);
    custumerState = CustumerState::wait;
    engine::Log("播放进入动画");
    if (engine::SkeletonAnimation* side = animation.get()) side->gameObject().SetActive(false);
    if (engine::SkeletonAnimation* back = roleWalkBack.get()) {
        back->gameObject().SetActive(true);
        back->PlayAnimation(kWalkClip, 1);
        back->transform().Translate({0, kBackViewRise, 0});
    }
    // Saved on arrival, ahead of the scene load that the end of the walk-in clip triggers.
    save::DataManager::Instance().SaveSelectRole(roleName);
}

void CustumerAnimation::FinishedAnimation(const std::string& type,
                                          const std::string& animationName) {
    // Other events and other clips of the back view must not open the restaurant; the name is
    // compared by content, not by pointer.
    if (type != "complete" || animationName != kWalkClip) return;
    if (engine::SkeletonAnimation* back = roleWalkBack.get()) back->gameObject().SetActive(false);
    presentation::SceneLoader::Instance().LoadScene(presentation::SceneNames::kRestaurant, true,
                                                    true);
}

}  // namespace hub
