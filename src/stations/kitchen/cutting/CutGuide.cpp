/*
 * Each update compares the food, its phase and its counted travel with the values kept from the
 * update before, reports a gain to the shared stuck hand, and then tells that hand which drag to
 * expect, or none. The kept values are replaced only after the comparison.
 */
#include "stations/kitchen/cutting/CutGuide.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "kit/StuckHand.h"
#include "stations/kitchen/cutting/CutFood.h"

namespace stations::cutting {

void CutGuide::Update() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    CutFood* food = engine::Engine::Get().world().FindFirstOfType<CutFood>();
    const CutPhaseData* phase = food ? food->CurrentPhase() : nullptr;
    if (!phase) {
        hand.ExpectNothing();
        return;
    }
    // Travel that counts, or a phase done, is progress.
    if (food != food_.get() || food->curPhase != phase_ || food->cutLength > cutLength_)
        hand.Progress();
    food_ = food;
    phase_ = food->curPhase;
    cutLength_ = food->cutLength;

    const engine::Vec2 home = food->HomePoint();
    if (food->cutState != CutFood::CutState::wait) {
        hand.ExpectNothing();  // held, or the cut-over plays
        return;
    }
    switch (phase->cutDirection) {
        case CutDirection::upDown:
            // With a cutRange of 2 the drag shown runs 1.6 units straight down from home.
            hand.ExpectDrag(home, home - engine::Vec2{0, kSawShare * phase->cutRange});
            break;
        case CutDirection::leftRight:
            hand.ExpectDrag(home, home + engine::Vec2{kSawShare * phase->cutRange, 0});
            break;
        case CutDirection::unlimited:
            hand.ExpectDrag(home, home + kTurnBy);
            break;
        default:
            hand.ExpectNothing();  // its own sliding hand shows the stroke
            return;
    }
    // Reached only while the food waits on a two-way or turning cut; every other case has returned
    // above.
    if (core::TouchPressed() && core::PressedObject() != food->GrabObject()) hand.Mistake();
}

}  // namespace stations::cutting
