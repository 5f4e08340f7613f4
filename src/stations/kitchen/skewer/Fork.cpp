/*
 * Steps one skewer through its states each frame. A held press starts a thrust; at the top the
 * stick either comes back down for another try or, with its slots full, goes to ForkManager, which
 * calls Finished to send it shrinking into a storage slot. ForkFood fills the slots during the
 * thrust only. Arrival in storage calls ForkManager's IsFinished, which brings in the next skewer
 * or starts the grill act, where AddRoast counts layers and reports each completed stage.
 */
#include "stations/kitchen/skewer/Fork.h"

#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "presentation/AudioManager.h"
#include "stations/kitchen/skewer/Food.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/SkewerNames.h"

namespace stations::skewer {

namespace {

float Dt() {
    return engine::Engine::Get().clock().deltaTime();
}

void SetOrder(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, int order) {
    for (const auto& s : sprites)
        if (engine::SpriteRenderer* sprite = s.get()) sprite->sortingOrder = order;
}

}  // namespace

engine::Vec2 Fork::StickAt() const {
    const engine::GameObject* s = stick();
    return s ? s->transform().position().xy() : transform().position().xy();
}

// Only x and y change; the stick keeps its own z, so a thrust does not alter its depth.
void Fork::PlaceStick(engine::Vec2 world) {
    engine::GameObject* s = stick();
    if (!s) return;
    s->transform().SetPosition({world.x, world.y, s->transform().position().z});
}

void Fork::Update() {
    switch (forkState) {
        case ForkState::follow:
            UpdateFollow();
            break;
        case ForkState::attack:
            UpdateAttack();
            break;
        case ForkState::back:
            UpdateBack();
            break;
        case ForkState::finished:
            UpdateFinished();
            break;
        // In these states the skewer does not move itself; on the way to the grill, tweens started
        // by ForkManager move its root.
        case ForkState::wait:
        case ForkState::waitToRoast:
        case ForkState::disable:
            break;
    }
}

void Fork::UpdateFollow() {
    if (ForkManager::Instance().PressOnScene() && core::TouchHeld()) Attack();
}

void Fork::Attack() {
    presentation::AudioManager::Instance().PlayEffect("刺2");
    // The stick jumps sideways to the finger but keeps its height. backPos takes this new point,
    // so the skewer comes back down there and not at its former x.
    const engine::Vec2 at{core::TouchWorldPoint().x, StickAt().y};
    PlaceStick(at);
    backPos = at;
    attackPos = at + engine::Vec2{0, kThrustUnits};
    forkState = ForkState::attack;
}

void Fork::UpdateAttack() {
    const engine::Vec2 s = StickAt();
    // Covers a share of the remaining way, capped at 1 so that a long frame cannot overshoot. With
    // 9 units left and a share of 0.1 it rises 0.9, then 0.81, so it only creeps up on the top;
    // hence the tolerance below.
    PlaceStick(s + (attackPos - s) * std::min(1.0f, Dt() * attackSpeed));
    if (engine::Vec2::Distance(s, attackPos) > kTopReachedUnits) return;
    if (curForkFoodCount < slotCount())
        forkState = ForkState::back;
    else
        ForkManager::Instance().FinishedFork(*this);
}

void Fork::UpdateBack() {
    engine::GameObject* s = stick();
    if (!s) return;
    if (engine::StepToward(s->transform(), backPos, attackSpeed)) forkState = ForkState::follow;
}

void Fork::ForkFood(Food& food) {
    if (forkState != ForkState::attack) return;
    presentation::AudioManager::Instance().PlayEffect("通用动作1");
    // Counted first, so the count is also the number of the slot taken (count 1 is index 0). With
    // 3 slots a fourth food makes 4, which is set back to 3, and that food is left as it was.
    ++curForkFoodCount;
    if (curForkFoodCount > slotCount()) {
        curForkFoodCount = slotCount();
        return;
    }
    engine::GameObject* slot = objContainers[static_cast<std::size_t>(curForkFoodCount - 1)].get();
    if (!slot) return;
    engine::Transform& t = food.transform();
    // The parent is set first because the z and rotation below are relative to the slot.
    food.gameObject().SetParent(slot, true);
    t.localPosition.z = 0;
    t.localEulerAngles = {};
    listFood.emplace_back(&food);
    food.WaitToBeCatch(*slot);
}

void Fork::Finished(engine::GameObject& slot) {
    objSave = &slot;
    // The skewer travels as one piece from here on: its root is brought onto the stick, so that
    // moving and scaling the root moves and scales the stick where it stands.
    if (engine::GameObject* s = stick()) {
        const engine::Vec3 at = s->transform().position();
        transform().SetPosition(at);
        s->transform().localPosition = {};
    }
    gameObject().SetParent(&slot, true);
    // The touch areas swap here because MoveFork does not switch the grill area on later.
    if (engine::GameObject* area = objCollision.get()) area->SetActive(false);
    if (engine::GameObject* area = objCollisionRoast.get()) area->SetActive(true);
    // Taken before the first step towards the slot: its length is the whole way, against which
    // UpdateFinished measures what is left.
    originDis = slot.transform().position().xy() - StickAt();
    forkState = ForkState::finished;
}

void Fork::UpdateFinished() {
    engine::GameObject* slot = objSave.get();
    if (!slot) return;
    const engine::Vec2 s = transform().position().xy();
    const engine::Vec2 target = slot->transform().position().xy();
    const float whole = originDis.Length();
    // r is the share of the way still to go: 1 gives scale 1, 0.5 gives 0.55 and 0 gives 0.1. A
    // skewer that starts on its slot has no way to divide by and takes the smallest size at once.
    const float r = whole > 0 ? engine::Vec2::Distance(target, s) / whole : 0.0f;
    const float scale = r + (1 - r) * kStoredScale;
    transform().localScale = {scale, scale, scale};
    // Done once it stood on the slot at the start of a frame (so it is at its smallest).
    if (onSlot_) {
        // The state changes before the call: after the last skewer IsFinished starts the tweens to
        // the grill, and a skewer still in finished would write its scale against them and call
        // IsFinished again each frame.
        forkState = ForkState::disable;
        ForkManager::Instance().IsFinished();
        return;
    }
    onSlot_ = engine::StepToward(transform(), target, attackSpeed);
}

void Fork::AddRoast() {
    // The target is cumulative, as curRoastFinished is not reset between stages: with 3 slots it
    // is 3, 6, then 9. Layers beyond the target are ignored, so a skewer reports once per stage.
    const int need = ForkManager::Instance().GetCurRoastProgress() * slotCount();
    if (curRoastFinished >= need) return;
    ++curRoastFinished;
    engine::Log(std::to_string(curRoastFinished) + " max" + std::to_string(need));
    if (curRoastFinished < need) return;
    engine::Log("完成当前木叉");
    ForkManager::Instance().RoastFinishedCurPhaseFork();
    forkState = ForkState::wait;
}

// One raise for all parts keeps their layering, with the stick (4) between the lower (3) and upper
// (5) food sprites. Raised by 10, even the lowest part at 13 is above the highest normal one at 6.
void Fork::SetOrders(int raise) {
    if (engine::SpriteRenderer* s = forkSprite.get()) s->sortingOrder = kStickOrder + raise;
    for (const engine::Ref<Food>& f : listFood) {
        const Food* food = f.get();
        if (!food) continue;
        SetOrder(food->spriteShow, kShowOrder + raise);
        SetOrder(food->spriteUp, kUpOrder + raise);
        SetOrder(food->spriteDown, kDownOrder + raise);
    }
}

}  // namespace stations::skewer
