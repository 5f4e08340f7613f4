// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/kitchen/noodlemachine/NoodleMachineNames.h"
#include "stations/kitchen/noodlemachine/NoodleMachinePlayer.h"
#include "stations/kitchen/noodlemachine/NoodleMachineSceneBuilder.h"

namespace stations::noodlemachine {

// Three strands of about a second each: a child at a child's pace needs 10 to 15 s.
kit::SceneEntry NoodleMachineRow() {
    return {.name = kSceneName,
            .allowanceSeconds = 30,
            .build = BuildNoodleMachineScene,
            .player = kit::PlayerOf<NoodleMachinePlayer>()};
}

}  // namespace stations::noodlemachine
