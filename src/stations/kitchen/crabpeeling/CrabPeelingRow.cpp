// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/kitchen/crabpeeling/CrabPeelingNames.h"
#include "stations/kitchen/crabpeeling/CrabPeelingPlayer.h"
#include "stations/kitchen/crabpeeling/CrabPeelingSceneBuilder.h"

namespace stations::crabpeeling {

kit::SceneEntry CrabPeelingRow() {
    return {.name = kSceneName,
            .allowanceSeconds = 80,
            .build = BuildCrabPeelingScene,
            .player = kit::PlayerOf<CrabPeelingPlayer>()};
}

}  // namespace stations::crabpeeling
