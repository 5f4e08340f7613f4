/*
 * Tells the shared helper hand each frame which gesture would help now: a tap on the cannon, a
 * drag along the rim, or nothing. It works by polling, comparing the manager's gunIsMoving and
 * shootNumNow with the values remembered in held_ and hits_, so the game code does not have to
 * report to it.
 */
#include "minigames/arcade/fruit/FruitHint.h"

#include "engine/Engine.h"
#include "kit/StuckHand.h"
#include "minigames/arcade/fruit/FruitAttribute.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "presentation/TipsFinger.h"

namespace minigames::fruit {

void FruitHint::Start() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    hand.idleSeconds = kIdleSeconds;
    hand.realTime = true;
}

void FruitHint::Update() {
    if (!kit::StuckHand::exists() || !FruitGameManager::exists()) return;
    kit::StuckHand& hand = kit::StuckHand::Instance();
    FruitGameManager& game = FruitGameManager::Instance();
    engine::GameObject* gun = game.gun.get();
    // The first visit's lesson has its own finger on the cannon: one hand at a time.
    const bool lesson =
        presentation::TipsFinger::exists() && presentation::TipsFinger::Instance().isShown();
    if (game.isFinished || !gun || lesson) {
        hand.ExpectNothing();
        return;
    }
    // Letting go of the cannon is remembered but is not progress. Changes made while the lesson is
    // shown are picked up on the first update after it, because the early return leaves the
    // remembered values alone.
    if (game.gunIsMoving != held_ || game.shootNumNow != hits_) {
        if (game.gunIsMoving || game.shootNumNow > hits_) hand.Progress();
        held_ = game.gunIsMoving;
        hits_ = game.shootNumNow;
    }
    const engine::Vec2 cannon = gun->transform().position().xy();
    if (!held_) {
        hand.ExpectTap(cannon);
        return;
    }
    // The fruit nearest the rim is the one to turn to.
    const FruitAttribute* target = nullptr;
    // Below any real distance, so a fruit still exactly at the centre can be chosen.
    float farthest = -1;
    for (const FruitAttribute* f : engine::Engine::Get().world().FindAllOfType<FruitAttribute>()) {
        if (f->counted()) continue;
        const float d = f->transform().position().xy().Length();
        if (d > farthest) {
            farthest = d;
            target = f;
        }
    }
    // A fruit at the centre points to no place on the rim, and the division below needs a distance
    // that is not near zero.
    if (!target || farthest < 1e-3f) {
        hand.ExpectNothing();
        return;
    }
    const engine::Vec2 p = target->transform().position().xy();
    // Stretches the fruit's position out to the rim: at (1.5, 2) it is 2.5 from the centre, so
    // with a radius of 4 the factor is 1.6 and the drag ends at (2.4, 3.2).
    hand.ExpectDrag(cannon, p * (game.Radius() / farthest));
}

}  // namespace minigames::fruit
