/*
 * Watches the toppings and shakers each frame and tells the helping hand which drag comes next.
 * Update compares each piece's state with the one it had a frame earlier to recognise a drag that
 * succeeded or failed, and ExpectNow picks the next drag from the present states. When the hand
 * shows itself, its callback speaks the line for that step, using the shaker ExpectNow last chose.
 * The pieces themselves are only read, never changed.
 */
#include "stations/kitchen/ramentoppings/ToppingsGuide.h"

#include "kit/StuckHand.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/ramentoppings/RamenBowlFigures.h"

namespace stations::ramentoppings {

namespace {
using FoodState = ToppingPiece::FoodState;
using BottleState = ToppingShaker::BottleState;

engine::Vec2 At(const engine::GameObject& object) {
    return object.transform().position().xy();
}
}  // namespace

void ToppingsGuide::Start() {
    // The hand's callback may outlast this guide, so it holds a Ref and does nothing once the
    // guide is gone.
    engine::Ref<ToppingsGuide> self(this);
    kit::StuckHand::Create().onShown = [self] {
        if (self) self->SayStep();
    };
}

void ToppingsGuide::SayStep() const {
    const ToppingShaker* shaker = awaitedShaker_.get();
    // Without an awaited shaker the line is the one for the toppings.
    const std::string line = shaker ? shaker->Voice : toppingsVoice;
    if (!line.empty()) presentation::VoiceManager::Instance().PlayVoices(line);
}

// Toppings come before shakers, and the first piece that fits wins. The awaited shaker is cleared
// at the start, so a choice from an earlier frame cannot decide the spoken line.
void ToppingsGuide::ExpectNow() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    awaitedShaker_ = {};
    bool busy = false;
    for (const Topping& t : toppings) {
        const ToppingPiece* piece = t.piece.get();
        if (!piece) continue;
        if (piece->foodState == FoodState::matching) busy = true;
    }
    for (const auto& s : shakers)
        if (const ToppingShaker* shaker = s.get();
            shaker && shaker->bottleState == BottleState::moving)
            busy = true;
    // While a piece is under the finger no other drag is suggested.
    if (busy) {
        hand.ExpectNothing();
        return;
    }
    for (const Topping& t : toppings) {
        const ToppingPiece* piece = t.piece.get();
        const engine::GameObject* shadow = t.shadow.get();
        // A topping needs its shadow still visible, since the shadow is where the hand points.
        if (!piece || !shadow || piece->foodState != FoodState::wait ||
            !shadow->activeInHierarchy())
            continue;
        hand.ExpectDrag(At(piece->gameObject()), At(*shadow));
        return;
    }
    const engine::GameObject* target = bowl.get();
    for (const auto& s : shakers) {
        ToppingShaker* shaker = s.get();
        // A hidden shaker is in the wait state too, so visibility has to be tested as well;
        // otherwise the hand would point at a shaker whose turn has not come.
        if (!target || !shaker || !shaker->gameObject().activeInHierarchy() ||
            shaker->bottleState != BottleState::wait)
            continue;
        awaitedShaker_ = shaker;
        // The shaker is held by its picture, which stands above its origin.
        hand.ExpectDrag(At(shaker->gameObject()) + engine::Vec2{0, kShakerLift}, At(*target));
        return;
    }
    hand.ExpectNothing();  // toppings gliding in, a shaker sprinkling, or the bowl done
}

void ToppingsGuide::Update() {
    bool mistake = false;
    bool progress = false;
    // New entries begin as waiting, so the first frame reports neither progress nor a mistake.
    lastToppings_.resize(toppings.size(), FoodState::wait);
    for (std::size_t i = 0; i < toppings.size(); ++i) {
        const ToppingPiece* piece = toppings[i].piece.get();
        if (!piece) continue;
        const FoodState was = lastToppings_[i];
        lastToppings_[i] = piece->foodState;
        // Only the end of a drag matters: matching to wait means it was let go outside its place,
        // matching to moveToDest means it found its shadow. A topping still held changes neither
        // flag.
        if (was != FoodState::matching) continue;
        mistake = mistake || piece->foodState == FoodState::wait;
        progress = progress || piece->foodState == FoodState::moveToDest;
    }
    lastShakers_.resize(shakers.size(), BottleState::wait);
    for (std::size_t i = 0; i < shakers.size(); ++i) {
        const ToppingShaker* shaker = shakers[i].get();
        if (!shaker) continue;
        const BottleState was = lastShakers_[i];
        lastShakers_[i] = shaker->bottleState;
        // The same test for shakers: moving to wait is a missed drop, moving to disable a landing
        // on the bowl.
        if (was != BottleState::moving) continue;
        mistake = mistake || shaker->bottleState == BottleState::wait;
        progress = progress || shaker->bottleState == BottleState::disable;
    }
    // The expected drag is refreshed before the outcome is reported, so the hand already has the
    // new step when it hears of progress or a mistake.
    ExpectNow();
    kit::StuckHand& hand = kit::StuckHand::Create();
    if (progress) hand.Progress();
    if (mistake) hand.Mistake();
}

}  // namespace stations::ramentoppings
