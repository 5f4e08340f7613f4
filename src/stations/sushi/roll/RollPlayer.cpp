/*
 * Plays the roll station through touch actions, choosing each step from the state that
 * RollSushiManager reports. Play gives the phase panel the first turn, then rubs the rice, drags
 * fillings or drags the mat's handle. The targets are looked up afresh in the world on each call,
 * and a missing one leads to a note instead of an action. What persists between calls is two
 * counters: one shifts the rubbing rows, the other rotates through the fillings.
 */
#include "stations/sushi/roll/RollPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/bot/ScreenPoint.h"
#include "stations/sushi/roll/BrushColliderManager.h"
#include "stations/sushi/roll/RollNames.h"
#include "stations/sushi/roll/RollSushi.h"
#include "stations/sushi/roll/RollSushiFoodMaker.h"
#include "stations/sushi/roll/RollSushiManager.h"

namespace stations::roll {

namespace {

using Stage = RollSushiManager::RollSushiState;
constexpr float kEdgeMargin = 0.3f;     // keep the stroke on the sheet
constexpr float kRollOvershoot = 0.4f;  // drag a little further than needed

// Seconds a finger takes along `path` at `unitsPerSecond`.
float SecondsAlong(const std::vector<engine::Vec2>& path, float unitsPerSecond) {
    // Sums the straight segments; a path of fewer than two points takes 0 seconds.
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += engine::Vec2::Distance(path[i - 1], path[i]);
    return length / unitsPerSecond;
}

// True while a piece is in the state `move` or `setting`; LayFilling holds back then, so that it
// does not choose a slot before the last piece has settled.
bool PieceUnderWay() {
    for (const RollSushi* piece : engine::Engine::Get().world().FindAllOfType<RollSushi>())
        if (piece->rollSushiState == RollSushi::RollSushiState::move ||
            piece->rollSushiState == RollSushi::RollSushiState::setting)
            return true;
    return false;
}

}  // namespace

void RollPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    // Both counters steer later choices, so a new run starts again with unshifted rows and the
    // first filling.
    rubs_ = pieces_ = 0;
}

void RollPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    // Checked before Instance() is used, here and in the helpers called below, which rely on this
    // check.
    if (!RollSushiManager::exists()) {
        act.Note("waiting for the roll station to appear");
        return;
    }
    switch (RollSushiManager::Instance().rollSushiState) {
        case Stage::wait:
        case Stage::stall:
            Rub(act);
            return;
        case Stage::addFood:
            LayFilling(act);
            return;
        case Stage::rollUp:
            DragHandle(act, true);
            return;
        case Stage::rollDown:
            DragHandle(act, false);
            return;
        case Stage::finished:
            act.Note("the roll is done; waiting for the station to end");
            return;
    }
}

void RollPlayer::Rub(bot::BotActions& act) {
    // The manager must be in its `wait` state; in any other state the rubbing stops even if the
    // brush and the rice are still there.
    const bool spreading =
        BrushColliderManager::exists() &&
        BrushColliderManager::Instance().bcmState == BrushColliderManager::BCMState::wait;
    engine::GameObject* brush = act.Find(roll::kBrush);
    engine::GameObject* rice = act.Find(roll::kRiceLayer);
    const auto* layer = rice ? rice->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!spreading || !brush || !layer) {
        act.Note("waiting for the rice to come out whole (" + std::to_string(rubs_) + " rubs)");
        return;
    }
    // The finger goes down where it touches the brush, and slides on from there.
    const auto touch = bot::TouchPoint(*brush);
    // The touch point is in screen units while the rows are in world units, so it is converted
    // before it joins the path.
    const auto grip = touch ? bot::ScreenToWorld(*touch) : std::nullopt;
    if (!grip) {
        act.Note("the brush is there but cannot be touched");
        return;
    }
    // Rows across the rice, from the top down, shifted by half a row on every other pass.
    const engine::Vec2 c = rice->transform().position().xy();
    const engine::Vec2 half = layer->size * 0.5f;
    // Rice 9 wide centred on x = -1 gives strokes from -5.2 to 3.2.
    const float left = c.x - half.x + kEdgeMargin, right = c.x + half.x - kEdgeMargin;
    // Alternates between 0 and 0.35, so a second pass runs midway between the rows of the first.
    const float shift = (rubs_ % 2) * kRowSpacing / 2;
    std::vector<engine::Vec2> path{*grip};
    bool leftward = true;
    // With the rice from y = -3.7 to 1.2, an unshifted pass has rows at 0.9, 0.2, -0.5 and so on
    // down to -3.3, seven in all. The first row starts at the right end, and each later one starts
    // on the side where the previous one ended.
    for (float y = c.y + half.y - kEdgeMargin - shift; y > c.y - half.y; y -= kRowSpacing) {
        path.push_back({leftward ? right : left, y});
        path.push_back({leftward ? left : right, y});
        leftward = !leftward;
    }
    act.Note("rubbing the rice over the sheet (" + std::to_string(rubs_) + " rubs so far)");
    if (act.DragAlong(path, SecondsAlong(path, kRubUnitsPerSecond))) ++rubs_;
}

void RollPlayer::LayFilling(bot::BotActions& act) {
    if (PieceUnderWay()) {
        act.Note("waiting for the piece to settle into its slot");
        return;
    }
    RollSushiManager& manager = RollSushiManager::Instance();
    // The tray comes from the manager, so the bot takes fillings from the one currently in use.
    engine::GameObject* tray = manager.objCurFood.get();
    std::vector<engine::GameObject*> items;
    if (tray)
        for (engine::GameObject* child : tray->children())
            if (child->GetComponent<RollSushiFoodMaker>()) items.push_back(child);
    // The slots show once a piece is taken; they lie where they will appear. The free one
    // nearest the tray first, so that the piece passes over no other free slot on its way.
    engine::GameObject* freeSlot = nullptr;
    auto& world = engine::Engine::Get().world();
    // Slot numbers rise to the right, towards the tray, so counting down from 6 tries the nearest
    // slot first. The search includes inactive objects because the slots are hidden until a piece
    // is taken.
    for (int i = roll::kSlots; i >= 1 && !freeSlot; --i) {
        engine::GameObject* slot =
            world.FindIncludingInactive(roll::kSlotPrefix + std::to_string(i));
        // A slot that took a piece has its collider turned off, so an enabled collider marks a
        // free one.
        const auto* area = slot ? slot->GetComponent<engine::Collider2D>() : nullptr;
        if (area && area->enabled()) freeSlot = slot;
    }
    if (items.empty() || !freeSlot) {
        act.Note("fillings to lay, but no tray item or no free slot is there");
        return;
    }
    // Cycles through the tray: with three fillings, drags 0 to 5 take items 0, 1, 2, 0, 1, 2.
    engine::GameObject& item = *items[static_cast<std::size_t>(pieces_) % items.size()];
    act.Note("dragging " + item.name() + " onto " + freeSlot->name() + " (" +
             std::to_string(pieces_) + " drags so far)");
    if (act.Drag(item, *freeSlot)) ++pieces_;
}

void RollPlayer::DragHandle(bot::BotActions& act, bool up) {
    RollSushiManager& manager = RollSushiManager::Instance();
    engine::GameObject* handle = manager.objBambooCurtainHandle.get();
    if (!handle || !handle->activeInHierarchy()) {
        act.Note("waiting for the mat's handle to show");
        return;
    }
    // Only the remaining distance is dragged: with 2 of 6 units done, the finger travels 4.4. The
    // same sum serves both directions, with the sign applied in the path below.
    const float way = manager.maxMoveDis - manager.moveDis + kRollOvershoot;
    const engine::Vec2 at = handle->transform().position().xy();
    act.Note(std::string(up ? "rolling the mat up" : "unrolling the mat") + " (" +
             std::to_string(manager.moveDis) + " of " + std::to_string(manager.maxMoveDis) +
             " done)");
    const std::vector<engine::Vec2> path{at, at + engine::Vec2{0, up ? way : -way}};
    act.DragAlong(path, SecondsAlong(path, kRollUnitsPerSecond));
}

}  // namespace stations::roll
