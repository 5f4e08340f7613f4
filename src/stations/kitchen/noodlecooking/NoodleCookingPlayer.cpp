#include "stations/kitchen/noodlecooking/NoodleCookingPlayer.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/kitchen/noodlecooking/CookFood.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"

namespace stations::noodlecooking {

namespace {

constexpr const char* kFlamesName = "火焰";  // shown once the fire burns
// Closer than this share of the zone's width to its middle, the marker is where it should be.
constexpr float kHoldShare = 0.15f;
// Seconds of travel within which the bot taps to stop before reaching the middle.
constexpr float kBrakeSeconds = 0.25f;
// A tap on the switch that did not light the fire is tried again after this long.
constexpr double kRetrySeconds = 1.0;

}  // namespace

void NoodleCookingPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    speed_ = 0;
    lastFrame_ = 0;
    taps_ = 0;
    fireTappedAt_ = -1;
}

void NoodleCookingPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    if (PotCooked(act)) {
        // The camera zooms towards the panel now: a tap could land on something else.
        act.Note("the pot is cooked (the bar is full); waiting for the phase panel");
        return;
    }
    auto& world = engine::Engine::Get().world();
    engine::GameObject* pot = act.Find(kPotName);
    for (CookFood* food : world.FindAllOfType<CookFood>()) {
        if (food->cookFoodState != CookFood::CookFoodState::wait || !pot) continue;
        act.Note("dragging the ingredient " + food->gameObject().name() + " into the pot");
        act.Drag(food->gameObject(), *pot);
        return;
    }
    if (!act.Find(kFlamesName)) {
        engine::GameObject* open = act.Find(kOpenButtonName);
        const double now = engine::Engine::Get().clock().time();
        if (!open || (fireTappedAt_ >= 0 && now - fireTappedAt_ < kRetrySeconds)) {
            act.Note("waiting for the fire to light");
            return;
        }
        act.Note("tapping the switch to light the fire");
        if (act.Tap(*open)) fireTappedAt_ = now;
        return;
    }
    Steer(act);
}

bool NoodleCookingPlayer::PotCooked(bot::BotActions& act) {
    engine::GameObject* bar = act.Find(kProgressName);
    engine::GameObject* slot = act.Find(kProgressSlotName);
    const auto* fill = bar ? bar->GetComponent<engine::SpriteRenderer>() : nullptr;
    const auto* whole = slot ? slot->GetComponent<engine::SpriteRenderer>() : nullptr;
    return fill && whole && fill->size.x >= whole->size.x - 1e-3f;
}

void NoodleCookingPlayer::Steer(bot::BotActions& act) {
    engine::GameObject* marker = act.Find(kMarkerName);
    engine::GameObject* zone = act.Find(kZoneName);
    engine::GameObject* gauge = act.Find(kGaugeName);
    engine::GameObject* more = act.Find(kAddButtonName);
    engine::GameObject* less = act.Find(kReduceButtonName);
    if (!marker || !zone || !gauge || !more || !less) {
        act.Note("waiting for the heat gauge, its marker, zone and fire buttons");
        return;
    }
    const auto& clock = engine::Engine::Get().clock();
    const float x = marker->transform().position().x;
    const std::uint64_t frame = clock.frameCount();
    const bool watched = lastFrame_ != 0 && lastFrame_ + 1 == frame;
    const float step = CookHandler::kFireStep * gauge->transform().lossyScale().x;
    if (watched && clock.deltaTime() > 0) {
        // The speed it shows, unless it rests against an end of the gauge.
        const float seen = (x - lastX_) / clock.deltaTime();
        if (std::fabs(seen) > 0.01f && std::fabs(seen - speed_) > step / 2) speed_ = seen;
    }
    lastX_ = x;
    lastFrame_ = frame;
    if (!watched) {
        act.Note("watching the heat marker move");
        return;
    }
    const auto* band = zone->GetComponentInChildren<engine::SpriteRenderer>();
    const float width = band ? band->size.x : 1.0f;
    const float gap = zone->transform().position().x - x;
    const float hold = kHoldShare * width;
    float wanted = std::fabs(gap) < hold ? 0 : std::copysign(step, gap);
    if (speed_ * gap > 0 && std::fabs(gap) < hold + std::fabs(speed_) * kBrakeSeconds) wanted = 0;
    const float change = wanted - speed_;
    if (std::fabs(change) < step / 2) {
        act.Note("keeping the heat marker on the zone (" + std::to_string(taps_) + " taps)");
        return;
    }
    engine::GameObject& button = change > 0 ? *more : *less;
    act.Note("tapping " + button.name() + " to steer the heat marker (" + std::to_string(taps_) +
             " taps)");
    if (act.Tap(button)) {
        speed_ += change > 0 ? step : -step;
        ++taps_;
    }
}

}  // namespace stations::noodlecooking
