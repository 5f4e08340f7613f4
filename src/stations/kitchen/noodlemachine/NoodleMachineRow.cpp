// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/kitchen/noodlemachine/NoodleMachineNames.h"
#include "stations/kitchen/noodlemachine/NoodleMachinePlayer.h"
#include "stations/kitchen/noodlemachine/NoodleMachineSceneBuilder.h"

namespace stations::noodlemachine {

kit::SceneEntry NoodleMachineRow() {
    return {.name = kSceneName,
            .allowanceSeconds = 60,
            .build = BuildNoodleMachineScene,
            .player = kit::PlayerOf<NoodleMachinePlayer>()};
}

}  // namespace stations::noodlemachine
