#include "minigames/tower/TowerLeapFloor.h"

#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "minigames/tower/TowerNames.h"

namespace minigames::tower {

void TowerLeapFloor::Leap() {
    if (gone_) return;
    const float y = transform().localPosition.y;
    const int floors = core::Random::Range(1, 3);
    engine::Tween::MoveLocalY(gameObject(), y + kFloorStep * static_cast<float>(floors), 0.5f);
}

void TowerLeapFloor::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag(kRunnerTag)) Leap();
}

void TowerLeapFloor::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(kRunnerTag)) Leap();
    if (other.CompareTag(kWall2Tag)) {
        gone_ = true;
        DestroySelf();
    }
}

}  // namespace minigames::tower
