/*
 * Finds the scene's fish bowl, opens it, hands it the missing kinds and starts the spoken hint;
 * without a bowl it logs a warning and neither opens nor says anything.
 */
#include "restaurant/FishBowlLink.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "presentation/VoiceManager.h"
#include "restaurant/FishBowl.h"

namespace restaurant {

void OpenFishBowl(const std::vector<save::FishData>& missing) {
    auto* bowl = engine::Engine::Get().world().FindFirstOfType<restaurant::FishBowl>(true);
    if (!bowl) {
        engine::LogWarning("no fish bowl in this scene to show the missing fish");
        return;
    }
    bowl->Show();
    bowl->HighlightFish(missing);
    presentation::VoiceManager::Instance().PlayVoices(std::string(kGoFishingVoice));
}

}  // namespace restaurant
