/*
 * Turns the runner's touch into a half-second upward tween and checks at its end whether the floor
 * crossed the stop. Both physics callbacks feed the leap; one flag keeps a second leap from
 * starting during the first, the other bars leaping after the stop.
 */
#include "minigames/tower/TowerLeapFloor.h"

#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "minigames/tower/TowerNames.h"

namespace minigames::tower {

void TowerLeapFloor::Leap() {
    if (gone_ || leaping_) return;
    leaping_ = true;
    const float y = transform().localPosition.y;
    // World height, unlike the local y the tween uses, because CheckStop compares it with the
    // stop's world height.
    const float fromY = transform().position().y;
    const int floors = core::Random::Range(1, 3);
    engine::Ref<TowerLeapFloor> self(this);
    engine::Tween::MoveLocalY(gameObject(), y + kFloorStep * static_cast<float>(floors), 0.5f)
        .OnComplete([self, fromY] {
            if (!self) return;
            self->leaping_ = false;
            self->CheckStop(fromY);
        });
}

void TowerLeapFloor::CheckStop(float fromY) {
    engine::GameObject* floor = gameObject().parent();
    engine::GameObject* piece = floor ? floor->parent() : nullptr;
    engine::GameObject* stop = piece ? piece->FindChild(kWall2Tag) : nullptr;
    if (!stop) return;
    const float stopY = stop->transform().position().y;
    // Only a crossing from below counts: a leap from 4.5 to 7.5 with the stop at 6 ends the
    // leaping, while a floor that began at 6 does not.
    if (fromY < stopY && transform().position().y >= stopY) Stop();
}

void TowerLeapFloor::Stop() {
    gone_ = true;
    DestroySelf();
}

void TowerLeapFloor::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag(kRunnerTag)) Leap();
}

void TowerLeapFloor::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(kRunnerTag)) Leap();
    if (other.CompareTag(kWall2Tag)) Stop();
}

}  // namespace minigames::tower
