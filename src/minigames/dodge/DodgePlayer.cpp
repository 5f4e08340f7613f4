#include "minigames/dodge/DodgePlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "kit/SceneResult.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeLevelPanel.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "minigames/dodge/DodgeTarget.h"
#include "minigames/dodge/DodgeThreats.h"
#include "presentation/ShownObjects.h"

namespace minigames::dodge {

namespace {

// How fast the finger slides (world units per second) and the shortest slide.
constexpr float kFingerSpeed = 16.0f;
// In seconds. At 16 units per second a slide under 1.6 units would be quicker than this, so it is
// stretched to 0.1 s.
constexpr float kShortestSlide = 0.1f;
// Where the finger may go: inside the view, away from the pause toggle in the top corner.
constexpr float kFingerMaxX = 8.0f;
constexpr float kFingerMaxY = 3.6f;
constexpr float kFingerMinY = -4.4f;
// From here the finger has 5.1 units of room upwards and 2.9 downwards before FingerRoom refuses.
constexpr engine::Vec2 kPressAt{0, -1.5f};
// A tap this far below the ninja, opposite the target, shoots it.
constexpr float kAimDistance = 1.3f;

bool FingerRoom(engine::Vec2 p) {
    return std::fabs(p.x) <= kFingerMaxX && p.y <= kFingerMaxY && p.y >= kFingerMinY;
}

}  // namespace

// The first-seen times and a half-finished measurement belong to the previous run's objects.
// follow_ is kept, so a ratio already learned still serves.
void DodgePlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    measuring_ = false;
    seenAt_.clear();
}

void DodgePlayer::Play(bot::BotActions& act) {
    if (kit::ActiveSceneResult()) {
        act.Note("the round is over");
        return;
    }
    DodgeGameUI* ui = DodgeGameUI::Find();
    DodgeLevelPanel* levels = DodgeLevelPanel::Find();
    DodgeManager* manager = DodgeManager::Find();
    if (!ui || !levels || !manager) {
        act.Note("waiting for the dodge game");
        return;
    }
    DodgeNinja* ninja = manager->ninja();
    const engine::GameObject* panel = levels->levelPanel.get();
    if (!ninja && panel && panel->activeInHierarchy()) {
        if (!levels->ButtonOpen(level_ - 1)) {
            act.Note("level " + std::to_string(level_) + " is locked");
            return;
        }
        engine::GameObject* button = act.Find(kLevelButtonPrefix + std::to_string(level_));
        if (!button) {
            act.Note("no button for level " + std::to_string(level_));
            return;
        }
        act.Note("tapping level " + std::to_string(level_));
        act.Tap(*button);
        return;
    }
    if (!ninja || ninja->dead() || !ninja->_isStart) {
        if (act.holding()) act.Lift();
        act.Note("waiting for the fight (versus intro, ready-go) or the end of the level");
        return;
    }
    if (ninja->_levelindex == 3)
        ShootTargets(act);
    else
        Dodge(act);
}

void DodgePlayer::Dodge(bot::BotActions& act) {
    DodgeNinja& ninja = *DodgeManager::Find()->ninja();
    const engine::Vec2 at = ninja.transform().position().xy();
    // How far the ninja went for the last slide of the finger tells how it follows.
    if (measuring_) {
        measuring_ = false;
        const float slid = slideFinger_.Length();
        if (slid > 0.3f) {
            const engine::Vec2 moved = at - slideNinjaFrom_;
            const float ratio =
                (moved.x * slideFinger_.x + moved.y * slideFinger_.y) / (slid * slid);
            follow_ = 0.7f * follow_ + 0.3f * std::clamp(ratio, 0.3f, 3.0f);
        }
    }
    if (!act.holding()) {
        act.Note("putting a finger on the arena");
        if (act.PressAt(kPressAt)) finger_ = kPressAt;
        return;
    }
    const Plan plan = SafestSpot(planner_, ninja, 1.0f / (kFingerSpeed * follow_));
    const engine::Vec2 move = plan.target - at;
    if (move.Length() < 0.08f) {
        act.Note("standing where it stays clear for " + std::to_string(plan.safeSeconds) + " s");
        act.HoldFor(0.05f);
        return;
    }
    const engine::Vec2 slide = move * (1.0f / follow_);
    const engine::Vec2 to = finger_ + slide;
    if (!FingerRoom(to)) {
        // No room left for the finger: lift it and put it down again in the middle.
        act.Note("lifting the finger to make room");
        act.Lift();
        return;
    }
    act.Note("moving the ninja out of the way (clear for " + std::to_string(plan.safeSeconds) +
             " s)");
    if (!act.SlideHeldTo(to, std::max(kShortestSlide, slide.Length() / kFingerSpeed))) {
        act.Lift();
        return;
    }
    finger_ = to;
    slideNinjaFrom_ = at;
    slideFinger_ = slide;
    measuring_ = true;
}

void DodgePlayer::ShootTargets(bot::BotActions& act) {
    DodgeNinja& ninja = *DodgeManager::Find()->ninja();
    const double now = engine::Engine::Get().clock().time();
    const DodgeTarget* first = nullptr;
    double firstSeen = 0;
    for (const DodgeTarget* t : engine::Engine::Get().world().FindAllOfType<DodgeTarget>()) {
        if (!t->_isDes || !t->gameObject().GetComponent<engine::BoxCollider2D>()) continue;
        const auto seen = seenAt_.emplace(t->gameObject().id(), now).first->second;
        if (!first || seen < firstSeen) {
            first = t;
            firstSeen = seen;
        }
    }
    if (!first) {
        act.Note("waiting for targets");
        return;
    }
    const engine::Vec2 from = ninja.transform().position().xy();
    const engine::Vec2 dir = (first->transform().position().xy() - from).Normalized();
    engine::Vec2 tap = from - dir * kAimDistance;
    tap.y = std::min(tap.y, from.y - 0.3f);  // a tap must lie below the ninja to shoot
    act.Note("shooting the target that waited longest");
    if (!act.PressAt(tap)) return;
    act.HoldFor(0.05f);
    act.Lift();
}

void DodgePlayer::Leave(bot::BotActions& act) {
    for (const char* name : {kNextButton, kAgainButton}) {
        engine::GameObject* object = act.Find(name);
        const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button || !button->interactable) continue;
        act.Note(std::string("the round is over: tapping ") + name);
        act.TapSteady(*object);
        return;
    }
    DodgeLevelPanel* levels = DodgeLevelPanel::Find();
    const engine::GameObject* panel = levels ? levels->levelPanel.get() : nullptr;
    engine::GameObject* back = act.Find(kReturnButton);
    if (panel && panel->activeInHierarchy() && back) {
        act.Note("the round is over: tapping return on the level panel");
        act.TapSteady(*back);
        return;
    }
    act.Note("the round is over: waiting for the level panel");
}

}  // namespace minigames::dodge
