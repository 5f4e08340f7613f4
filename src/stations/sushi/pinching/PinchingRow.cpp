// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "presentation/SceneNames.h"
#include "stations/sushi/pinching/PinchingPlayer.h"
#include "stations/sushi/pinching/PinchingSceneBuilder.h"

namespace stations {

kit::SceneEntry PinchingRow() {
    return {.name = presentation::SceneNames::kPinching,
            .allowanceSeconds = 60,
            .build = BuildPinchingScene,
            .player = kit::PlayerOf<PinchingPlayer>()};
}

}  // namespace stations
