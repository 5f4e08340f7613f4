#include "stations/sushi/pinching/SushiGroup.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/anim/SkeletonAnimation.h"
#include "stations/sushi/pinching/Sushi.h"
#include "stations/sushi/pinching/SushiManager.h"

namespace stations::pinching {

void SushiGroup::MoveTo(engine::GameObject& obj) {
    objDest = &obj;
    destPos = obj.transform().position().xy();
    disToDest = destPos - transform().position().xy();
    sushiGroupState = SushiGroupState::move;
}

void SushiGroup::Update() {
    if (sushiGroupState != SushiGroupState::move) return;
    engine::Transform& t = transform();
    const bool there = engine::StepToward(t, destPos, kMoveSpeed);
    // Shrinks toward the slot's size as it closes in: full size at the start, slot size there.
    const float left = engine::Vec2::Distance(t.position().xy(), destPos);
    const float whole = disToDest.Length();
    // Halfway, r is 0.5 and the scale 0.5 + 0.5 * 0.2 = 0.6. A trip of no length takes r = 0,
    // which avoids dividing by zero.
    const float r = whole > 1e-6f ? left / whole : 0.0f;
    const float scale = r + (1 - r) * kSlotScale;
    t.localScale = {scale, scale, scale};
    if (!there) return;
    engine::Log("移动完毕");
    if (engine::GameObject* slot = objDest.get()) gameObject().SetParent(slot, true);
    sushiGroupState = SushiGroupState::moveOver;
    SushiManager::Instance().ShowPhase();
}

void SushiGroup::RaisePortions(int drawOrders) {
    for (engine::GameObject* child : gameObject().children()) {
        Sushi* sushi = child->GetComponent<Sushi>();
        engine::SkeletonAnimation* bone = sushi ? sushi->boneSushi.get() : nullptr;
        if (!bone) {
            engine::Log("sg为空");
            continue;
        }
        bone->SetDrawOrder(bone->drawOrder() + drawOrders);
    }
}

}  // namespace stations::pinching
