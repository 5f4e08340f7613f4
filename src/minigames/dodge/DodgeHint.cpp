#include "minigames/dodge/DodgeHint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "kit/StuckHand.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeLevelPanel.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "minigames/dodge/DodgeTarget.h"
#include "minigames/dodge/DodgeThreats.h"

namespace minigames::dodge {

namespace {

constexpr int kAlwaysOpen = 3;  // buttons 1 to 3 are open from the start

engine::Vec2 WorldXY(const engine::Component& c) {
    return c.transform().position().xy();
}

}  // namespace

engine::Vec2 DodgeHint::TapFor(engine::Vec2 ninja, engine::Vec2 target) {
    engine::Vec2 away = ninja - target;
    const float length = away.Length();
    away = length > 1e-4f ? away * (1.0f / length) : engine::Vec2{0, -1};
    // Always below the ninja: a tap level with it or above shoots nothing.
    if (away.y > -0.35f) away = engine::Vec2{away.x, -0.35f} * (1.0f / std::hypot(away.x, 0.35f));
    engine::Vec2 tap = ninja + away * kTapDistance;
    tap.y = std::max(tap.y, std::min(kLowestTapY, ninja.y - 0.5f));
    return tap;
}

void DodgeHint::Start() {
    kit::StuckHand::Create().idleSeconds = kIdleSeconds;
}

void DodgeHint::Update() {
    if (!kit::StuckHand::exists()) return;
    kit::StuckHand& hand = kit::StuckHand::Instance();
    DodgeNinja* ninja = DodgeManager::exists() ? DodgeManager::Instance().ninja() : nullptr;
    const bool fighting = DodgeGameUI::exists() && DodgeGameUI::Instance().fighting();
    const bool dead = ninja && ninja->dead();
    if (dead && !wasDead_) hand.Mistake();
    wasDead_ = dead;
    if (!ninja && HintLevelButton()) return;
    if (!ninja || dead || !fighting || engine::Engine::Get().clock().timeScale() == 0) {
        hand.ExpectNothing();
        return;
    }
    if (ninja->_levelindex == 3)
        HintShot(*ninja);
    else
        HintDodge(*ninja);
}

bool DodgeHint::HintLevelButton() {
    const DodgeLevelPanel* levels = DodgeLevelPanel::Find();
    const engine::GameObject* panel = levels ? levels->levelPanel.get() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return false;
    // The newest level a win opened, where a child goes on; while only the three first ones
    // (always open) are, the first and gentlest.
    int pick = 0;
    for (int i = kLevelCount - 1; i >= kAlwaysOpen; --i)
        if (levels->ButtonOpen(i)) {
            pick = i;
            break;
        }
    const engine::Button* button = levels->_levelbtns[static_cast<std::size_t>(pick)].get();
    if (!button || !levels->ButtonOpen(pick)) return false;
    kit::StuckHand::Instance().ExpectTapOn(button->gameObject());
    return true;
}

void DodgeHint::HintShot(const DodgeNinja& ninja) {
    kit::StuckHand& hand = kit::StuckHand::Instance();
    const engine::Vec2 from = WorldXY(ninja);
    if (core::TouchPressed()) {
        if (core::TouchWorldPoint().y < from.y)
            hand.Progress();
        else
            hand.Mistake();  // above the ninja: no beam
    }
    // The target to shoot first: one that warns, else the nearest one still standing.
    const DodgeTarget* pick = nullptr;
    float best = std::numeric_limits<float>::max();
    int warning = 0;
    for (const DodgeTarget* t : engine::Engine::Get().world().FindAllOfType<DodgeTarget>()) {
        if (!t->_isDes) continue;
        warning += t->warning() ? 1 : 0;
        const float d = (WorldXY(*t) - from).Length() - (t->warning() ? 100.0f : 0.0f);
        if (d < best) {
            best = d;
            pick = t;
        }
    }
    // While one warns the hand stays up: it fights back when its warning ends.
    if (warning > 0 && !hand.isShown()) hand.Mistake();
    if (!pick) {
        hand.ExpectNothing();
        return;
    }
    hand.ExpectTap(TapFor(from, WorldXY(*pick)));
}

void DodgeHint::HintDodge(const DodgeNinja& ninja) {
    kit::StuckHand& hand = kit::StuckHand::Instance();
    if (core::TouchHeld()) {
        hand.Progress();
        return;
    }
    // Where the bot's look ahead would go, at a child's slower finger. Standing still is fine
    // while nothing comes; when something does, the hand shows the way out at once.
    const engine::Vec2 from = WorldXY(ninja);
    const Plan plan = SafestSpot(planner_, ninja, kChildSecondsPerUnit);
    if (engine::Vec2::Distance(plan.target, from) < kStayUnits) {
        hand.ExpectNothing();
        return;
    }
    hand.ExpectDrag(from, plan.target);
    if (!hand.isShown()) hand.Mistake();
}

}  // namespace minigames::dodge
