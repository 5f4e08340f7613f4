/*
 * Runs a slice as a state machine: a press takes it from wait to moving, touching a piece from
 * moving to moveToDest, and the next Update counts and destroys it. Letting go leads back to wait,
 * so it can be picked up again. Contacts only change the state; the manager is told from Update.
 */
#include "stations/sushi/gunkan/Cucumber.h"

#include "core/TouchProbe.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/gunkan/GunkanManager.h"
#include "stations/sushi/gunkan/GunkanNames.h"

namespace stations::gunkan {

void Cucumber::SetDrawOrder(int order) {
    for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        r->sortingOrder = order;
}

void Cucumber::Update() {
    switch (cucumberState) {
        case CucumberState::wait:
            UpdateWait();
            break;
        case CucumberState::moving:
            UpdateMoving();
            break;
        case CucumberState::moveToDest:
            UpdateMoveToDest();
            break;
        case CucumberState::disable:
            break;
    }
}

void Cucumber::UpdateWait() {
    if (core::PressedObject() != &gameObject()) return;
    presentation::AudioManager::Instance().PlayEffect("按钮");
    drag_.Grab(transform());
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) restOrder_ = r->sortingOrder;
    cucumberState = CucumberState::moving;
}

void Cucumber::UpdateMoving() {
    if (!core::TouchHeld()) {
        FingerDrag::Release(transform(), defaultPos, step);
        SetDrawOrder(restOrder_);
        cucumberState = CucumberState::wait;
        return;
    }
    drag_.Follow(transform());
    SetDrawOrder(kDraggedOrder);
}

void Cucumber::Meet(engine::Collider2D& other) {
    // Enter and Stay both come here. Stay catches a slice that already touched the piece when it
    // was picked up; the state test lets just the first contact through.
    if (cucumberState != CucumberState::moving || !other.CompareTag(kPieceTag)) return;
    presentation::AudioManager::Instance().PlayEffect("摆1");
    cucumberState = CucumberState::moveToDest;
}

void Cucumber::UpdateMoveToDest() {
    // Set first, so that a further Update cannot count the slice twice.
    cucumberState = CucumberState::disable;
    if (GunkanManager* manager = GunkanManager::Instance()) {
        if (++manager->doCucumberNum == GunkanManager::kSlicesPerPiece)
            manager->isFinishSushi = true;
        manager->nowShouldPlayAnim = true;
    }
    gameObject().Destroy();
}

}  // namespace stations::gunkan
