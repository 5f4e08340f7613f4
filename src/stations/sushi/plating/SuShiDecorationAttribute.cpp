#include "stations/sushi/plating/SuShiDecorationAttribute.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/pinching/TouchHit.h"
#include "stations/sushi/plating/SuShiManager.h"

namespace stations {

void SuShiDecorationAttribute::Update() {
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

void SuShiDecorationAttribute::SetDrawOrder(int order) {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = order;
}

void SuShiDecorationAttribute::UpdateWait() {
    if (PressedObject() != &gameObject()) return;
    presentation::AudioManager::Instance().PlayEffect("按钮");
    sushiState = SuShiState::moving;
}

void SuShiDecorationAttribute::UpdateMoving() {
    if (!TouchHeld()) {
        transform().SetPosition(defaultPos);
        sushiState = SuShiState::wait;
        return;
    }
    transform().SetPosition({TouchWorldPoint(), 0});
    if (SuShiManager* manager = SuShiManager::Instance()) {
        const int order = manager->orderInLayer + 1;
        SetDrawOrder(order);
        manager->orderInLayer = order;
        engine::Log(std::to_string(order));
    }
}

void SuShiDecorationAttribute::Meet(engine::Collider2D& other) {
    if (sushiState != SuShiState::moving) return;
    const engine::GameObject* mark = collider.get();
    engine::GameObject& place = other.gameObject();
    if (!mark || place.name() != mark->name()) return;
    objDest = &place;
    SetDrawOrder(gameObject().name() == kLemonName ? kPlacedLemonOrder : kPlacedOrder);
    place.SetActive(false);
    sushiState = SuShiState::moveToDest;
}

void SuShiDecorationAttribute::UpdateMoveToDest() {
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
    if (SuShiManager* manager = SuShiManager::Instance()) manager->FinishedFlower();
    presentation::AudioManager::Instance().PlayEffect("Click");
}

}  // namespace stations
