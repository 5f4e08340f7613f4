/*
 * Keeps the stuck hand aimed at the shell piece to tap and tells it about progress and mistakes.
 * Update finds peels by comparing each piece's touchNum with the count kept from the previous
 * frame, then asks Next for the target.
 */
#include "stations/kitchen/crabpeeling/CrabGuide.h"

#include "core/TouchProbe.h"
#include "kit/StuckHand.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"

namespace stations::crabpeeling {

void CrabGuide::Start() {
    engine::Ref<CrabGuide> self(this);
    kit::StuckHand::Create().onShown = [self] {
        if (self && !self->voice.empty())
            presentation::VoiceManager::Instance().PlayVoices(self->voice);
    };
}

// A started piece wins over an earlier untouched one: with counts 0, 1, 0 the second is returned.
// Null means that no piece is left.
const Crab* CrabGuide::Next() const {
    const Crab* first = nullptr;
    for (const auto& ref : pieces) {
        const Crab* piece = ref.get();
        if (!piece || piece->finished) continue;
        if (piece->touchNum > 0) return piece;  // the one under way
        if (!first) first = piece;
    }
    return first;
}

void CrabGuide::Update() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    bool peeled = false;
    lastTouches_.resize(pieces.size(), 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Crab* piece = pieces[i].get();
        if (!piece) continue;
        peeled = peeled || piece->touchNum > lastTouches_[i];
        // Stored in the same pass, so one peel is reported once.
        lastTouches_[i] = piece->touchNum;
    }
    if (const Crab* next = Next())
        hand.ExpectTap(next->transform().position().xy());
    else
        hand.ExpectNothing();
    if (peeled) {
        hand.Progress();
        presentation::TipsFinger::Create().Close();
    }
    if (core::TouchPressed()) {
        // A tap on another piece than the one shown is no mistake; only a press that hits no Crab
        // counts.
        const engine::GameObject* pressed = core::PressedObject();
        if (!pressed || !pressed->GetComponent<Crab>()) hand.Mistake();
    }
    // One hand at a time: once the stuck hand is up, the opening finger has done its part.
    if (hand.isShown()) presentation::TipsFinger::Create().Close();
}

}  // namespace stations::crabpeeling
