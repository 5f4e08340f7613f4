/*
 * Start sets up the whole hint: voice, finger slides and a timed removal.
 */
#include "hub/MiniGameClickMe.h"

#include "engine/Sequence.h"
#include "engine/tween/Tween.h"
#include "presentation/VoiceManager.h"

namespace hub {

void MiniGameClickMe::Start() {
    presentation::VoiceManager::Instance().PlayVoices({soundName});
    if (engine::GameObject* finger = imageFinger.get())
        engine::Tween::MoveLocalX(*finger, kSlideToX, kSlideSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(kSlides, engine::LoopType::Restart);
    engine::ObjectHandle self(&gameObject());
    // Five slides of 0.8 s fill the 4 s life exactly; change these constants together or the
    // slides are cut short.
    gameObject().StartSequence(engine::Sequence().Wait(kLifeSeconds).Do([self] {
        if (engine::GameObject* o = self.get()) o->Destroy();
    }));
}

}  // namespace hub
