#include "stations/sushi/plating/SushiAttribute.h"

#include "engine/Engine.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/pinching/TouchHit.h"
#include "stations/sushi/plating/SuShiManager.h"

namespace stations {

void SushiAttribute::Update() {
    switch (sushiState) {
        case SuShiState::wait:
            UpdateWait();
            break;
        case SuShiState::moving:
            UpdateMoving();
            break;
        case SuShiState::moveToDest:
            UpdateMoveToDest();
            break;
        case SuShiState::disable:
            break;
    }
}

void SushiAttribute::UpdateWait() {
    if (PressedObject() != &gameObject()) return;
    sushiState = SuShiState::moving;
    presentation::AudioManager::Instance().PlayEffect("按钮");
}

void SushiAttribute::UpdateMoving() {
    if (!TouchHeld()) {
        transform().SetPosition(defaultPos);
        sushiState = SuShiState::wait;
        return;
    }
    transform().SetPosition({TouchWorldPoint(), 0});
}

void SushiAttribute::Meet(engine::Collider2D& other) {
    if (sushiState != SuShiState::moving || !other.CompareTag(kPlaceTag)) return;
    engine::GameObject& place = other.gameObject();
    objDest = &place;
    // A place takes one piece.
    place.SetActive(false);
    sushiState = SuShiState::moveToDest;
}

void SushiAttribute::UpdateMoveToDest() {
    engine::GameObject* place = objDest.get();
    const float dt = engine::Engine::Get().clock().deltaTime();
    if (!place || dt <= 0) return;  // paused: no step, so no landing either
    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    const engine::Vec3 target{place->transform().position().xy(), 0};
    const engine::Vec3 next = engine::MoveTowards({p.x, p.y, 0}, target, kGlideSpeed * dt);
    t.SetPosition(next);
    if (engine::Vec3::Distance(next, {p.x, p.y, 0}) > kSettleStep) return;
    t.SetPosition(target);
    sushiState = SuShiState::disable;
    presentation::AudioManager::Instance().PlayEffect("摆1");
    if (SuShiManager* manager = SuShiManager::Instance()) manager->FinishedSushi();
}

}  // namespace stations
