#include "minigames/tower/TowerScenery.h"

#include "core/Random.h"
#include "engine/tween/Tween.h"

namespace minigames::tower {

namespace {

// The drifts are in world units: a tenth of the numbers of the scene layout they come from.
void Drift(const engine::ObjectHandle& handle, int fromX, int toX) {
    engine::GameObject* object = handle.get();
    if (!object) return;
    const float x = static_cast<float>(core::Random::Range(fromX, toX + 1)) / 10.0f;
    const float seconds = static_cast<float>(core::Random::Range(5, 10));
    engine::Tween::MoveLocalX(*object, x, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace

void TowerScenery::Start() {
    for (const auto& goods : LeftGoods) Drift(goods, -150, -100);
    for (const auto& goods : RightGoods) Drift(goods, 100, 150);
}

}  // namespace minigames::tower
