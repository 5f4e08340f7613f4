// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/kitchen/cutting/CuttingNames.h"
#include "stations/kitchen/cutting/CuttingPlayer.h"
#include "stations/kitchen/cutting/CuttingSceneBuilder.h"

namespace stations::cutting {

kit::SceneEntry CuttingRow() {
    return {.name = cutting::kSceneName,
            .allowanceSeconds = 60,
            .build = BuildCuttingScene,
            .player = kit::PlayerOf<CuttingPlayer>()};
}

}  // namespace stations::cutting
