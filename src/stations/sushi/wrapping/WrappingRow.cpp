// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/sushi/wrapping/WrappingNames.h"
#include "stations/sushi/wrapping/WrappingPlayer.h"
#include "stations/sushi/wrapping/WrappingSceneBuilder.h"

namespace stations::wrapping {

kit::SceneEntry WrappingRow() {
    return {.name = wrapping::kSceneName,
            .allowanceSeconds = 70,
            .build = BuildWrappingScene,
            .player = kit::PlayerOf<WrappingPlayer>()};
}

}  // namespace stations::wrapping
