/*
 * Takes a filling piece from the finger into a slot and then into the roll, as a state machine
 * that Update steps. Contacts reported to Meet make two of its changes: a free slot turns move
 * into setting, and the mat's handle turns setup into removing. The update methods make the rest,
 * telling RollSushiManager when a piece is laid or lost and reading the rolling edge from it. A
 * laid piece does nothing by itself until the handle touches it.
 */
#include "stations/sushi/roll/RollSushi.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/sushi/roll/RollNames.h"
#include "stations/sushi/roll/RollSushiManager.h"

namespace stations::roll {

namespace {
constexpr float kClipReach = 1000.0f;
}

void RollSushi::Update() {
    switch (rollSushiState) {
        case RollSushiState::wait:
            UpdateWait();
            break;
        case RollSushiState::move:
            UpdateMove();
            break;
        case RollSushiState::setting:
            UpdateSetting();
            break;
        case RollSushiState::removing:
            UpdateRemoving();
            break;
        case RollSushiState::waitForSomething:
        case RollSushiState::setup:
        case RollSushiState::remove:
            break;
    }
}

void RollSushi::Move() {
    RollSushiManager& manager = RollSushiManager::Instance();
    if (manager.IsAddFood()) manager.SetContainerVisible(true);
    rollSushiState = RollSushiState::move;
}

void RollSushi::UpdateWait() {
    if (core::PressedObject() != &gameObject()) return;
    engine::Log("点中" + gameObject().name());
    rollSushiState = RollSushiState::move;
}

void RollSushi::UpdateMove() {
    if (core::TouchHeld()) {
        transform().SetPosition({core::TouchWorldPoint(), 0});
        return;
    }
    // Dropped off the slots: lost; the tray gives a new one.
    RollSushiManager& manager = RollSushiManager::Instance();
    // While fillings are still awaited, this also swaps the direction hint for the tapping finger
    // at the tray.
    manager.SetContainerVisible(false);
    if (manager.IsAddFood()) manager.LostPiece();
    transform().SetPosition(originPos);
    rollSushiState = RollSushiState::wait;
    gameObject().Destroy();
}

// Runs on entering and on staying in a trigger, so a contact that began in another state still
// counts once the state fits.
void RollSushi::Meet(engine::Collider2D& other) {
    engine::GameObject& place = other.gameObject();
    if (rollSushiState == RollSushiState::move && place.CompareTag(roll::kSlotTag) &&
        other.enabled()) {
        // GuideToNextSlot tells free slots from taken ones by the collider that is switched off
        // here.
        objSet = &place;
        // The slot is taken at once, so that no second piece can head for it meanwhile.
        other.SetEnabled(false);
        rollSushiState = RollSushiState::setting;
    } else if (rollSushiState == RollSushiState::setup && place.CompareTag(roll::kMatHandle)) {
        objBambooHandle = &place;
        rollSushiState = RollSushiState::removing;
    }
}

void RollSushi::UpdateSetting() {
    engine::GameObject* slot = objSet.get();
    if (!slot) return;
    if (!engine::StepToward(transform(), slot->transform().position().xy(), kFlySpeed)) return;
    // Its ghost outline is covered now.
    for (auto* sprite : slot->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->SetEnabled(false);
    rollSushiState = RollSushiState::setup;
    RollSushiManager& manager = RollSushiManager::Instance();
    // The count goes first: the last piece moves the manager on to rollUp, so the call after it
    // only hides the slots and leaves the upward hint that StartRollUp has just shown.
    manager.AddFoodCount(*this);
    manager.SetContainerVisible(false);
}

void RollSushi::UpdateRemoving() {
    // A piece 1 unit high at y 0 spans -0.5 to 0.5. With the edge at 0.2, 0.3 is left and the rest
    // is clipped; at 0.46 only 0.04 is left, under kGoneBelowUnits, so the piece is removed. An
    // edge past the top gives a negative rest and removes it too.
    const float edge = RollSushiManager::Instance().RollingEdge();
    const float y = transform().position().y;
    const float top = y + pictureHeight / 2;
    const float bottom = y - pictureHeight / 2;
    if (edge < bottom) return;
    const float left = top - edge;
    engine::Log("卷入 " + gameObject().name() + " " + std::to_string(left * 100) + " px");
    if (left <= kGoneBelowUnits) {
        Remove();
        return;
    }
    ClipBelow(edge);
}

void RollSushi::ClipBelow(float worldY) {
    for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->clip = {true, -kClipReach, worldY, 2 * kClipReach, kClipReach};
}

void RollSushi::Remove() {
    for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->SetEnabled(false);
    rollSushiState = RollSushiState::remove;
}

}  // namespace stations::roll
