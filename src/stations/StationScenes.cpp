/*
 * Registers the pinching and plating scenes under their name constants, each with the function
 * that builds it.
 */
#include "stations/StationScenes.h"

#include "stations/sushi/pinching/PinchingSceneBuilder.h"
#include "stations/sushi/plating/PlatingSceneBuilder.h"

namespace stations {

void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(kPinchingSceneName, BuildPinchingScene);
    scenes.Register(kPlatingSceneName, BuildPlatingScene);
}

}  // namespace stations
