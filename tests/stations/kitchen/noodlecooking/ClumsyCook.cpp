/*
 * Plays the noodle station through BotActions with seeded mistakes. Each call to Play does at most
 * one thing, in a fixed order: phase panel, waiting ingredient, fire switch, then heat steering.
 * All but the panel wait for the next look, and a player that doesn't steer stops before the last
 * step. Every random choice draws from the one generator, so adding or reordering a draw changes
 * the rest of the play for a given seed.
 */
#include "stations/kitchen/noodlecooking/ClumsyCook.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/kitchen/noodlecooking/CookFood.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"

namespace nc_test {

namespace nc = stations::noodlecooking;

bool ClumsyCook::Chance(float p) {
    return std::uniform_real_distribution<float>(0, 1)(rng_) < p;
}

float ClumsyCook::Between(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

// The first call only sets the time of the first look and returns false. If it comes at 10 s and
// draws 1.2, calls stay false until 11.2 s; that look then draws the next wait, counted from its
// own time.
bool ClumsyCook::Looks(float lo, float hi) {
    const double now = engine::Engine::Get().clock().time();
    if (nextLook_ < 0) nextLook_ = now + Between(lo, hi);
    if (now < nextLook_) return false;
    nextLook_ = now + Between(lo, hi);
    return true;
}

void ClumsyCook::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    if (!Looks(0.8f, 2.0f)) {
        act.Note("looking elsewhere");
        return;
    }
    auto& world = engine::Engine::Get().world();
    engine::GameObject* pot = act.Find(nc::kPotName);
    for (nc::CookFood* food : world.FindAllOfType<nc::CookFood>()) {
        if (food->cookFoodState != nc::CookFood::CookFoodState::wait || !pot) continue;
        const engine::Vec2 from = food->transform().position().xy();
        const engine::Vec2 to = pot->transform().position().xy() + engine::Vec2{2, 1};
        // The halfway point, pushed up to 1 sideways and 0 to 2 upwards, so no two drags need
        // follow the same path.
        const engine::Vec2 mid = (from + to) * 0.5f + engine::Vec2{Between(-1, 1), Between(0, 2)};
        if (Chance(0.4f)) {
            // Lets go on the way, short of the pot: the ingredient jumps back.
            ++droppedShort_;
            act.Note("dragging " + food->gameObject().name() + " and letting go too early");
            act.DragAlong({from, mid + engine::Vec2{Between(-0.5f, 0.5f), 0}, mid});
            return;
        }
        act.Note("dragging " + food->gameObject().name() + " into the pot, wobbling");
        act.DragAlong({from, mid, mid + engine::Vec2{-1, -1}, to},
                      3 * bot::BotActions::kDragSlideSeconds);
        return;
    }
    // The flame object in the scene is the sign that the fire is lit. Until it is there, no look
    // gets as far as steering, even when the tap misses.
    if (!act.Find("火焰")) {
        if (engine::GameObject* open = act.Find(nc::kOpenButtonName)) {
            if (Chance(0.3f)) {
                act.Note("tapping beside the switch");
                // Hold and lift follow only if the press was accepted.
                if (act.PressAt(open->transform().position().xy() + engine::Vec2{2.2f, 0.5f})) {
                    act.HoldFor(bot::Finger::kTapHoldSeconds);
                    act.Lift();
                }
            } else {
                act.Note("tapping the switch");
                act.Tap(*open);
            }
        }
        return;
    }
    if (!steers_) {
        act.Note("watching the pot");
        return;
    }
    engine::GameObject* marker = act.Find(nc::kMarkerName);
    engine::GameObject* zone = act.Find(nc::kZoneName);
    engine::GameObject* more = act.Find(nc::kAddButtonName);
    engine::GameObject* less = act.Find(nc::kReduceButtonName);
    if (!marker || !zone || !more || !less) return;
    const float x = marker->transform().position().x;
    // This is distance, not speed: looks spent on an ingredient don't update lastX_, so the move
    // may span several of them. The first steering look counts as no movement.
    const float moved = sawX_ ? x - lastX_ : 0;  // since the last look
    lastX_ = x;
    sawX_ = true;
    const auto* band = zone->GetComponentInChildren<engine::SpriteRenderer>();
    const float width = band ? band->size.x : 1.0f;
    const float gap = zone->transform().position().x - x;
    int direction = 0;  // +1 more fire, -1 less
    // A third of the band's width to either side counts as on the zone: for a width of 3, a gap
    // under 1.
    if (std::fabs(gap) < width / 3) {
        // On the zone: tries to stop the marker, half of the time.
        if (std::fabs(moved) > 0.05f && Chance(0.5f)) direction = moved > 0 ? -1 : 1;
    } else {
        direction = gap > 0 ? 1 : -1;
        // Already going that way: often taps again anyway.
        if (moved * static_cast<float>(direction) > 0 && Chance(0.5f)) direction = 0;
    }
    if (direction != 0 && Chance(0.2f)) direction = -direction;  // the wrong button
    if (direction == 0) {
        act.Note("watching the marker");
        return;
    }
    act.Note("tapping a fire button");
    // Counts only the taps that the hand reports as made.
    if (act.Tap(direction > 0 ? *more : *less)) ++taps_;
}

}  // namespace nc_test
