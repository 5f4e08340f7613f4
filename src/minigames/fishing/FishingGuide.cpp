/*
 * Decides frame by frame what the shared stuck hand should wait for. Start gives the hand the
 * voice line to play once it shows; Update then reads the angler's state and asks for a lake tap
 * only while a throw can begin, clearing the request in every other case.
 */
#include "minigames/fishing/FishingGuide.h"

#include "engine/GameObject.h"
#include "kit/StuckHand.h"
#include "minigames/fishing/Angler.h"
#include "minigames/fishing/FishManager.h"
#include "minigames/fishing/FishTips.h"
#include "minigames/fishing/FishingNames.h"
#include "presentation/VoiceManager.h"

namespace minigames::fishing {

namespace {

bool TutorialUp() {
    if (!FishTips::exists()) return false;
    const engine::GameObject* finger = FishTips::Instance().objFinger.get();
    return finger && finger->activeSelf();
}

}  // namespace

void FishingGuide::Start() {
    kit::StuckHand::Create().onShown = [] {
        presentation::VoiceManager::Instance().PlayVoices(std::string(kThrowVoice));
    };
}

void FishingGuide::Update() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    // The manager is checked for existence first, so a scene without one counts as not over.
    const bool over = FishManager::exists() && FishManager::Instance().over();
    if (!Angler::exists() || over || TutorialUp()) {
        hand.ExpectNothing();
        return;
    }
    switch (Angler::Instance().anglerState) {
        case Angler::AnglerState::wait:
            hand.ExpectTap(kLakePressPoint);
            break;
        case Angler::AnglerState::charge:
            hand.Progress();  // the finger is down: the throw is under way
            hand.ExpectNothing();
            break;
        default:
            hand.ExpectNothing();
            break;
    }
}

}  // namespace minigames::fishing
