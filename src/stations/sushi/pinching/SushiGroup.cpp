#include "stations/sushi/pinching/SushiGroup.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "stations/sushi/pinching/SushiManager.h"

namespace stations {

void SushiGroup::MoveTo(engine::GameObject& obj) {
    objDest = &obj;
    destPos = obj.transform().position().xy();
    disToDest = destPos - transform().position().xy();
    sushiGroupState = SushiGroupState::move;
}

void SushiGroup::Update() {
    if (sushiGroupState != SushiGroupState::move) return;
    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    const float before = engine::Vec2::Distance(p.xy(), destPos);
    const float dt = engine::Engine::Get().clock().deltaTime();
    t.SetPosition(engine::MoveTowards({p.x, p.y, 0}, {destPos, 0}, kMoveSpeed * dt));
    const float whole = disToDest.Length();
    const float r = whole > 1e-6f ? before / whole : 0.0f;
    const float scale = r + (1 - r) * kSlotScale;
    t.localScale = {scale, scale, scale};
    if (before > kArriveDistance) return;
    engine::Log("移动完毕");
    if (engine::GameObject* slot = objDest.get()) gameObject().SetParent(slot, true);
    sushiGroupState = SushiGroupState::moveOver;
    SushiManager::Instance().ShowPhase();
}

}  // namespace stations
