/*
 * Leads the roll station from laying the fillings through rolling up to unrolling, with
 * rollSushiState deciding what Update does. StartAddFood opens the laying stage; pieces then
 * report through AddFoodCount, and the one that brings addFoodCount to zero starts the rolling.
 * Both rolling stages turn finger travel into moveDis, and its share of maxMoveDis sets the pose
 * of the mat. The handle carried by that mat gives the rolling edge, which the clipping, the hint
 * and the pieces themselves read back. Unrolling to the end leads to Finish, which completes the
 * station.
 */
#include "stations/sushi/roll/RollSushiManager.h"

#include <algorithm>
#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "kit/order/GameManager.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"
#include "save/DataManager.h"
#include "stations/sushi/roll/RollFillingTable.h"
#include "stations/sushi/roll/RollSushi.h"
#include "stations/sushi/roll/RollSushiFoodMaker.h"

namespace stations::roll {

namespace {

using presentation::TipsDirectionType;

constexpr float kClipReach = 1000.0f;  // world units: the clip is open on every other side
constexpr float kEdgeBelowTop = 0.05f;
constexpr float kHintBesideHandle = 1.0f;  // world units right of the handle's end
constexpr const char* kAddFoodVoice = "拖动食材把他们放在米饭上";

}  // namespace

void RollSushiManager::Start() {
    if (engine::GameObject* slots = objContainer.get()) slots->SetActive(false);
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish);
    const std::string trayName = RollFillingTable::Load().TrayOf(dish).trayName;
    // The first tray is the fallback: the second is taken only if its name matches the dish's
    // tray, so a dish that matches neither still gets fillings, and the mismatch is logged.
    objCurFood = objFood1;
    if (engine::GameObject* second = objFood2.get(); second && second->name() == trayName)
        objCurFood = objFood2;
    if (engine::GameObject* tray = objCurFood.get(); tray && tray->name() != trayName)
        engine::Log("卷寿司: " + dish + " is no roll dish; its fillings are " + tray->name());
}

void RollSushiManager::Update() {
    switch (rollSushiState) {
        case RollSushiState::rollUp:
            UpdateRollUp();
            FollowEdgeWithHint();
            break;
        case RollSushiState::rollDown:
            UpdateRollDown();
            FollowEdgeWithHint();
            break;
        case RollSushiState::addFood:
            GuideToNextSlot();
            break;
        case RollSushiState::wait:
        case RollSushiState::stall:
        case RollSushiState::finished:
            break;
    }
}

engine::Vec2 RollSushiManager::TrayPoint() const {
    const engine::GameObject* tray = objCurFood.get();
    return tray ? tray->transform().position().xy() : engine::Vec2{};
}

void RollSushiManager::StartAddFood() {
    if (engine::GameObject* tray = objCurFood.get()) tray->SetActive(true);
    presentation::TipsFinger::Create().Show(TrayPoint());
    rollSushiState = RollSushiState::addFood;
    presentation::VoiceManager::Instance().PlayVoices(kAddFoodVoice);
}

// Showing the slots swaps the tapping finger for a left arrow halfway between slots and tray:
// slots at x -2 and a tray at x 4 put it at x 1. Hiding them brings the finger back only during
// addFood; in a later stage the rolling hints must stay as they are.
void RollSushiManager::SetContainerVisible(bool val) {
    engine::GameObject* slots = objContainer.get();
    if (slots) slots->SetActive(val);
    if (val) {
        presentation::TipsFinger::Create().Close();
        const engine::Vec2 from = slots ? slots->transform().position().xy() : engine::Vec2{};
        presentation::TipsDirection::Create().Show((from + TrayPoint()) * 0.5f,
                                                   TipsDirectionType::left);
    } else if (IsAddFood()) {
        presentation::TipsDirection::Create().Close();
        presentation::TipsFinger::Create().Show(TrayPoint());
    }
}

// Runs every frame of addFood and renews what the helping hand should show, since the free slots
// and the tray item to demonstrate change as pieces are laid.
void RollSushiManager::GuideToNextSlot() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    for (const RollSushi* piece : engine::Engine::Get().world().FindAllOfType<RollSushi>())
        if (piece->rollSushiState == RollSushi::RollSushiState::move ||
            piece->rollSushiState == RollSushi::RollSushiState::setting) {
            // Returning here also keeps the slots visible during a drag; the last line of this
            // method would otherwise hide them whenever the hand is not showing.
            hand.ExpectNothing();  // a piece is on its way
            return;
        }
    // The tray items in turn, so that the hand does not ask for one filling only.
    std::vector<const engine::GameObject*> items;
    if (const engine::GameObject* tray = objCurFood.get())
        for (const engine::GameObject* item : tray->children())
            if (item->activeSelf() && item->GetComponent<RollSushiFoodMaker>())
                items.push_back(item);
    engine::GameObject* slots = objContainer.get();
    if (items.empty() || !slots) {
        hand.ExpectNothing();
        return;
    }
    // The number of pieces laid picks the item, wrapping round the tray: with 3 items, 2 laid
    // gives index 2 and 4 laid gives index 1. The lower bound of 0 keeps the index valid if
    // addFoodCount is ever set above kPieces.
    const int laid = std::max(0, roll::kPieces - addFoodCount);
    const engine::Vec2 from =
        items[static_cast<std::size_t>(laid) % items.size()]->transform().position().xy();
    const engine::GameObject* nearest = nullptr;
    float best = 0;
    for (const engine::GameObject* slot : slots->children()) {
        const auto* area = slot->GetComponent<engine::Collider2D>();
        // A piece heading for a slot has switched its collider off, so an enabled one marks a free
        // slot.
        if (!area || !area->enabled()) continue;
        const float d = engine::Vec2::Distance(slot->transform().position().xy(), from);
        // The first free slot is taken whatever its distance; at equal distances the earlier child
        // stays chosen.
        if (!nearest || d < best) {
            nearest = slot;
            best = d;
        }
    }
    if (!nearest) {
        hand.ExpectNothing();
        slots->SetActive(false);
        return;
    }
    // The dragging hand takes the tapping finger's place while it shows, and the slots show
    // with it, so that it leads to a ring the child can see.
    engine::ObjectHandle group(slots);
    // The callback holds a handle and looks the slots up again when the hand appears, which can be
    // frames after this call.
    hand.onShown = [group] {
        presentation::TipsFinger::Create().Close();
        if (engine::GameObject* g = group.get()) g->SetActive(true);
        presentation::VoiceManager::Instance().PlayVoices(kAddFoodVoice);
    };
    hand.ExpectDrag(from, nearest->transform().position().xy());
    if (!hand.isShown()) slots->SetActive(false);
}

void RollSushiManager::LostPiece() {
    kit::StuckHand::Create().Mistake();
}

// A piece calls this once, on arrival, because it leaves the setting state just before. The tray
// stays until no piece is missing, then makes room for the mat.
void RollSushiManager::AddFoodCount(RollSushi& rollSushi) {
    presentation::AudioManager::Instance().PlayEffect("摆1");
    kit::StuckHand::Create().Progress();
    --addFoodCount;
    listRollSushi.emplace_back(&rollSushi);
    if (addFoodCount > 0) return;
    if (engine::GameObject* tray = objCurFood.get()) tray->SetActive(false);
    StartRollUp();
}

void RollSushiManager::StartRollUp() {
    if (engine::GameObject* spreading = objSpreading.get()) spreading->SetActive(false);
    kit::StuckHand::Create().ExpectNothing();
    presentation::TipsFinger::Create().Close();
    // The mat is switched on and posed at the start of its clip before the hint and the clipping
    // below, because both take their place from its handle.
    if (engine::GameObject* mat = objBambooCurtain.get()) mat->SetActive(true);
    if (engine::SkeletonAnimation* bone = bambooCurtain.get()) {
        bone->StopAll();
        bone->SetPoseAt(roll::kRollClip, 0);
    }
    presentation::TipsDirection::Create().Show(RollHintPoint(), TipsDirectionType::up);
    moveDis = 0;
    // Only a new press rolls: the finger that laid the last piece may still be down.
    pressed_ = false;
    rollSushiState = RollSushiState::rollUp;
    ClipToRollingEdge(sheetParts);
    ClipToRollingEdge(flatMatParts);
    presentation::VoiceManager::Instance().PlayVoices("按照提示方向拖动卷起竹帘");
}

// Called in the frame that completes the rolling up. Progress starts again from zero for the
// unroll clip, while pressed_ and startPos are kept, so the same stroke can carry on without a
// jump.
void RollSushiManager::StartRollDown() {
    // A finger still down goes on unrolling when it turns back.
    moveDis = 0;
    // Everything on the sheet is inside the roll now; the roll lies under the rolled mat.
    for (const engine::ObjectHandle& part : sheetParts)
        if (engine::GameObject* p = part.get()) p->SetActive(false);
    if (engine::GameObject* sushi = objSushiRoll.get()) sushi->SetActive(true);
    if (engine::SkeletonAnimation* bone = bambooCurtain.get())
        bone->SetPoseAt(roll::kUnrollClip, 0);
    presentation::TipsFinger::Create().Close();
    presentation::TipsDirection::Create().Show(RollHintPoint(), TipsDirectionType::down);
    rollSushiState = RollSushiState::rollDown;
}

// startPos is set on the press, so the first step of a stroke is measured from where the finger
// came down and not from the end of the last stroke. A finger already down when pressed_ was
// cleared counts for nothing until it is lifted and pressed again.
bool RollSushiManager::Dragging() {
    if (core::TouchPressed()) {
        pressed_ = true;
        startPos = core::TouchWorldPoint();
    }
    if (!core::TouchHeld()) pressed_ = false;
    return pressed_;
}

void RollSushiManager::UpdateRollUp() {
    if (!Dragging()) return;
    const engine::Vec2 touch = core::TouchWorldPoint();
    // startPos moves along each frame, so d is only this frame's step. Steps of +1, -0.5 and +1
    // give a moveDis of 2, as the downward one is skipped and not subtracted.
    const float d = touch.y - startPos.y;
    startPos = touch;
    if (d > 0) {
        // The cap keeps the pose within the clip and lets the test below succeed exactly at the
        // end. With a maxMoveDis of 4, a moveDis of 1 holds the mat at a quarter of its clip.
        moveDis = std::min(moveDis + d, maxMoveDis);
        if (engine::SkeletonAnimation* bone = bambooCurtain.get())
            bone->SetPoseAt(roll::kRollClip,
                            moveDis / maxMoveDis * bone->ClipDuration(roll::kRollClip));
        // Clipped after the new pose is set, since the edge is read from the handle that the pose
        // moves.
        ClipToRollingEdge(sheetParts);
        ClipToRollingEdge(flatMatParts);
    }
    if (moveDis < maxMoveDis) return;
    presentation::AudioManager::Instance().PlayEffect("刷东西");
    StartRollDown();
    // Clears the pieces the edge has not fully passed, so that none shows beside the finished
    // roll.
    for (const engine::Ref<RollSushi>& piece : listRollSushi)
        if (RollSushi* p = piece.get()) p->Remove();
}

void RollSushiManager::UpdateRollDown() {
    if (!Dragging()) return;
    const engine::Vec2 touch = core::TouchWorldPoint();
    const float d = touch.y - startPos.y;
    startPos = touch;
    if (d < 0) {
        // Here the downward steps count, added as positive lengths, so moveDis grows from 0 to
        // maxMoveDis in this stage as well.
        moveDis = std::min(moveDis + std::fabs(d), maxMoveDis);
        if (engine::SkeletonAnimation* bone = bambooCurtain.get())
            bone->SetPoseAt(roll::kUnrollClip,
                            moveDis / maxMoveDis * bone->ClipDuration(roll::kUnrollClip));
        // Only the flat mat is clipped now: the sheet's parts were switched off when unrolling
        // began, and the mat comes back into view as the edge descends.
        ClipToRollingEdge(flatMatParts);
    }
    if (moveDis < maxMoveDis) return;
    presentation::AudioManager::Instance().PlayEffect("刷东西");
    engine::Log("完成卷寿司");
    Finish();
}

void RollSushiManager::Finish() {
    presentation::TipsFinger::Create().Close();
    presentation::TipsDirection::Create().Close();
    rollSushiState = RollSushiState::finished;
    pressed_ = false;
    // Runs before the station completes, so that the slices are already in the carried food by
    // then.
    if (onRolled) onRolled();
    kit::Station::Instance().Complete();
}

// Half the handle's scaled height above its centre, less the small margin: a size of 2 at scale
// 0.5 with the centre at y 1 gives 1 + 0.5 - 0.05 = 1.45. A handle without a box counts as having
// no height.
float RollSushiManager::RollingEdge() const {
    const engine::GameObject* handle = objBambooCurtainHandle.get();
    if (!handle) return -kClipReach;
    const auto* area = handle->GetComponent<engine::BoxCollider2D>();
    const float height = area ? area->size.y * handle->transform().lossyScale().y : 0.0f;
    return handle->transform().position().y + height * 0.5f - kEdgeBelowTop;
}

// A handle at x -2 whose box is 3 wide at scale 1 puts the hint at -2 + 1.5 + 1 = 0.5.
engine::Vec2 RollSushiManager::RollHintPoint() const {
    const engine::GameObject* handle = objBambooCurtainHandle.get();
    if (!handle) return {};
    const auto* area = handle->GetComponent<engine::BoxCollider2D>();
    const float halfWidth = area ? area->size.x * handle->transform().lossyScale().x * 0.5f : 0;
    const engine::Vec2 at = handle->transform().position().xy();
    return {at.x + halfWidth + kHintBesideHandle, at.y};
}

void RollSushiManager::FollowEdgeWithHint() const {
    presentation::TipsDirection* hint = presentation::TipsDirection::Find();
    // Update calls this right after the rolling step, which may just have run Finish and closed
    // the hint; the state check keeps it from being shown again.
    if (!hint || !hint->handShown() || rollSushiState == RollSushiState::finished) return;
    const engine::Vec2 at = RollHintPoint();
    // Passing the hint's own type back keeps its direction, so one method serves both rolling
    // stages.
    if (hint->gameObject().transform().position().xy() != at) hint->Show(at, hint->type);
}

// The clip area starts at the edge and reaches upwards, so what lies below the edge is hidden. It
// is set anew after each move of the mat, as the stored rectangle does not follow the handle.
void RollSushiManager::ClipToRollingEdge(const std::vector<engine::ObjectHandle>& parts) const {
    const float edge = RollingEdge();
    for (const engine::ObjectHandle& part : parts)
        if (engine::GameObject* p = part.get())
            for (engine::SpriteRenderer* sprite :
                 p->GetComponentsInChildren<engine::SpriteRenderer>(true))
                sprite->clip = {true, -kClipReach, edge, 2 * kClipReach, kClipReach};
}

}  // namespace stations::roll
