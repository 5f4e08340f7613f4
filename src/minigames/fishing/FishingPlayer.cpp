/*
 * Plays the fishing game through bot actions, choosing one step per Play call from the angler's
 * state: tap while a fish is hooked, wait while the hook is out, throw when the aim lines up. Play
 * first runs Watch, which compares the landed count with the last one seen and credits the
 * difference to the kind last noted on the hook. Leave runs Watch once more, so a catch since the
 * last Play still reaches the ledger.
 */
#include "minigames/fishing/FishingPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "kit/SceneResult.h"
#include "minigames/fishing/AIFish.h"
#include "minigames/fishing/Angler.h"
#include "minigames/fishing/Arrow.h"
#include "minigames/fishing/FishManager.h"
#include "minigames/fishing/Fishing.h"
#include "minigames/fishing/FishingNames.h"

namespace minigames::fishing {

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;

}  // namespace

void FishingPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    returned_ = false;
    landedSeen_ = 0;
    hookedKind_.clear();
}

// Credits before it looks at the hook again: the count rises for a fish noted in an earlier call,
// and refreshing hookedKind_ first could book it under the next fish. With no manager the count
// stands still and nothing is booked.
void FishingPlayer::Watch(bot::Ledger& ledger) {
    const int landed = FishManager::exists() ? FishManager::Instance().landed() : landedSeen_;
    if (landed > landedSeen_) {
        ledger.fishLanded[hookedKind_.empty() ? "(a fish never seen hooked)" : hookedKind_] +=
            landed - landedSeen_;
        landedSeen_ = landed;
    }
    for (const AIFish* fish : engine::Engine::Get().world().FindAllOfType<AIFish>())
        if (fish->fishState == AIFish::FishState::beHookup ||
            fish->fishState == AIFish::FishState::beCatch)
            hookedKind_ = fish->fishName;
}

void FishingPlayer::Leave(bot::BotActions& act) {
    Watch(act.ledger());
    bot::ScenePlayer::Leave(act);
}

void FishingPlayer::Play(bot::BotActions& act) {
    Watch(act.ledger());
    if (kit::ActiveSceneResult()) {
        // In an order the bot goes back to cook; played alone, the director ends here.
        if (engine::GameObject* back = act.Find("objBack"); back && !returned_) {
            act.Note("the fishing game is over: tapping return");
            // Keeps the result of the tap, so a tap that fails is tried again and one that
            // succeeds is not repeated.
            returned_ = act.Tap(*back);
        } else {
            act.Note("the fishing game is over");
        }
        return;
    }
    if (!Angler::exists() || !Arrow::exists() || !Fishing::exists()) {
        act.Note("waiting for the rod");
        return;
    }
    engine::GameObject* lake = act.Find("lake");
    if (!lake) {
        act.Note("no lake to touch");
        return;
    }
    const auto state = Angler::Instance().anglerState;
    const int landed = FishManager::exists() ? FishManager::Instance().landed() : 0;
    if (state == Angler::AnglerState::hookup) {
        act.Note("reeling in (" + std::to_string(landed) + " landed)");
        act.Tap(*lake);
        return;
    }
    if (state != Angler::AnglerState::wait) {
        act.Note("waiting for the hook to come back (" + std::to_string(landed) + " landed)");
        return;
    }
    // Aim: the fish whose direction from the aim indicator is nearest the aim now, within reach.
    const Arrow& arrow = Arrow::Instance();
    const engine::Vec2 from = arrow.transform().position().xy();
    const float reach = arrow.shootSpeed * arrow.maxWaitTime;
    for (const AIFish* fish : engine::Engine::Get().world().FindAllOfType<AIFish>()) {
        if (fish->fishState != AIFish::FishState::move &&
            fish->fishState != AIFish::FishState::wait)
            continue;
        engine::Vec2 at = fish->transform().position().xy();
        // Lead a swimming fish by about the time the hold and the throw take.
        if (fish->fishState == AIFish::FishState::move) {
            const float distance = (at - from).Length();
            // The hold lasts distance / shootSpeed and the flight is taken as distance / friction;
            // at the scene's speed of 3.6, a fish 1.8 away costs 0.5 s of holding alone.
            const float seconds =
                distance / arrow.shootSpeed + distance / Fishing::Instance().friction;
            at.x += fish->moveSpeed * static_cast<float>(fish->dt) * seconds;
        }
        const engine::Vec2 d = at - from;
        const float distance = d.Length();
        // Staying within 0.98 of the reach keeps the hold computed below shorter than maxWaitTime.
        if (distance > reach * 0.98f || distance < 0.5f) continue;
        // Near enough: a throw of that length along the aim now would land within the rod's
        // hooking reach of the fish (a third of it, for the fish keeps swimming).
        const engine::Vec2 aim{std::cos(arrow.curAngle * kRadians),
                               std::sin(arrow.curAngle * kRadians)};
        // With the scene's radius of 1.6 this is 0.53, above the 0.3 floor. Being a length and not
        // an angle, it demands a finer aim for a far fish: about 10 degrees at distance 3, 5 at
        // distance 6.
        const float nearEnough =
            std::max(Fishing::Instance().nearHookRadius / 3, kAimToleranceWorldUnits);
        if ((from + aim * distance - at).Length() > nearEnough) continue;
        const float hold = distance / arrow.shootSpeed;
        act.Note("throwing at a fish " + std::to_string(distance) + " away (" +
                 std::to_string(landed) + " landed)");
        if (!act.PressAt(kLakePressPoint)) return;
        act.HoldFor(hold);
        act.Lift();
        return;
    }
    act.Note("waiting for the aim to point at a fish (" + std::to_string(landed) + " landed)");
}

}  // namespace minigames::fishing
