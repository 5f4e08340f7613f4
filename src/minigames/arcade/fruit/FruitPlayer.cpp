/*
 * Plays the round for the bot, one action per call: it presses the cannon, then keeps sliding it
 * to the rim point in line with the most urgent fruit. It keeps no state of its own; each call
 * reads the manager and the living fruits afresh, so a fruit that was hit or removed simply drops
 * out of the next choice.
 */
#include "minigames/arcade/fruit/FruitPlayer.h"

#include "engine/Engine.h"
#include "minigames/arcade/fruit/FruitAttribute.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "minigames/arcade/fruit/FruitNames.h"

namespace minigames::fruit {

namespace {

// Kept short so that the aim is chosen again soon, as the fruits go on moving during a slide.
constexpr float kSlideSeconds = 0.12f;

}  // namespace

void FruitPlayer::Play(bot::BotActions& act) {
    if (!FruitGameManager::exists()) {
        act.Note("waiting for the fruit game");
        return;
    }
    FruitGameManager& game = FruitGameManager::Instance();
    if (game.isFinished) {
        act.Note("the round is over");
        return;
    }
    engine::GameObject* gun = act.Find(kGun);
    if (!gun) {
        act.Note("no cannon (gun) to hold");
        return;
    }
    if (!act.holding()) {
        act.Note("grabbing the cannon");
        act.Press(*gun);
        return;
    }
    // The fruit that is closest to the rim is the one to shoot first.
    const FruitAttribute* target = nullptr;
    float farthest = -1;
    for (const FruitAttribute* fruit :
         engine::Engine::Get().world().FindAllOfType<FruitAttribute>()) {
        // A hit fruit stays in the world while it bursts; aiming at it would waste shells.
        if (fruit->counted()) continue;
        const float d = fruit->transform().position().xy().Length();
        if (d > farthest) {
            farthest = d;
            target = fruit;
        }
    }
    if (!target) {
        act.Note("holding the cannon, waiting for fruit (" + std::to_string(game.shootNumNow) +
                 " of " + std::to_string(game.fruitTargetNumber) + " hits)");
        // Keeps the press down between fruits, so the next call can slide at once instead of
        // grabbing again.
        act.HoldFor(0.1f);
        return;
    }
    const engine::Vec2 p = target->transform().position().xy();
    const float length = p.Length();
    // The rim point on the fruit's own line from the centre: a fruit at (0, 2) with a radius of 4
    // gives (0, 4). A fruit right at the centre has no such line, so the aim is then straight
    // down.
    const engine::Vec2 aim = length > 1e-3f ? p * (game.Radius() / length) : engine::Vec2{0, -1};
    act.Note("aiming at a fruit (" + std::to_string(game.shootNumNow) + " of " +
             std::to_string(game.fruitTargetNumber) + " hits)");
    act.SlideHeldTo(aim, kSlideSeconds);
}

// Uses the same constant as the manager's payout, so the ledger expects what a win really adds.
void FruitPlayer::Tally(bool won, bot::Ledger& ledger) {
    if (won) ledger.coinsCollected += kCoinsForAWin;
}

}  // namespace minigames::fruit
