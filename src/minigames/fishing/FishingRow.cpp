// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "minigames/fishing/FishingNames.h"
#include "minigames/fishing/FishingPlayer.h"
#include "minigames/fishing/FishingSceneBuilder.h"

namespace minigames::fishing {

kit::SceneEntry FishingRow() {
    return {.name = kSceneName,
            .kind = kit::SceneKind::miniGame,
            .build = BuildFishingScene,
            .player = kit::PlayerOf<FishingPlayer>()};
}

}  // namespace minigames::fishing
