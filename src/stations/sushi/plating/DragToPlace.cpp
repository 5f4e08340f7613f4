/*
 * Runs the drag as a state machine: Update does one state's work per frame, while the trigger
 * callbacks reach Meet between those steps. Meet alone moves the state from moving to moveToDest,
 * and a landing ends in disable, which nothing here leaves.
 */
#include "stations/sushi/plating/DragToPlace.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "presentation/AudioManager.h"

namespace stations::plating {

void DragToPlace::Update() {
    switch (sushiState) {
        case SushiState::wait:
            UpdateWait();
            break;
        case SushiState::moving:
            UpdateMoving();
            break;
        case SushiState::moveToDest:
            UpdateMoveToDest();
            break;
        case SushiState::disable:
            break;
    }
}

void DragToPlace::UpdateWait() {
    if (core::PressedObject() != &gameObject()) return;
    sushiState = SushiState::moving;
    presentation::AudioManager::Instance().PlayEffect("按钮");
}

void DragToPlace::UpdateMoving() {
    // The release is tested before the move, so the frame of letting go jumps back to defaultPos
    // instead of following the finger once more.
    if (!core::TouchHeld()) {
        transform().SetPosition(defaultPos);
        sushiState = SushiState::wait;
        return;
    }
    transform().SetPosition({core::TouchWorldPoint(), 0});
    OnDragged();
}

void DragToPlace::Meet(engine::Collider2D& other) {
    // Enter and stay both land here; once a place is claimed the state is no longer moving, so a
    // second overlapping place is left alone.
    if (sushiState != SushiState::moving || !Accepts(other)) return;
    engine::GameObject& place = other.gameObject();
    objDest = &place;
    OnClaimed();
    // A place takes one thing.
    place.SetActive(false);
    sushiState = SushiState::moveToDest;
}

void DragToPlace::UpdateMoveToDest() {
    engine::GameObject* place = objDest.get();
    const float dt = engine::Engine::Get().clock().deltaTime();
    if (!place || dt <= 0) return;  // paused: no step, so no landing either
    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    const engine::Vec3 target{place->transform().position().xy(), 0};
    const engine::Vec3 next = engine::MoveTowards({p.x, p.y, 0}, target, glideSpeed_ * dt);
    t.SetPosition(next);
    // Measures this frame's step, not the distance left: arriving with a 0.1 step lands one frame
    // later, when the step is 0.
    if (engine::Vec3::Distance(next, {p.x, p.y, 0}) > kSettleStep) return;
    t.SetPosition(target);
    sushiState = SushiState::disable;
    OnLanded();
}

}  // namespace stations::plating
