// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "presentation/SceneNames.h"
#include "stations/sushi/plating/PlatingPlayer.h"
#include "stations/sushi/plating/PlatingSceneBuilder.h"

namespace stations::plating {

// Plating is the calm last step: it does not count towards the dish's cooking time.
kit::SceneEntry PlatingRow() {
    return {.name = presentation::SceneNames::kPlating,
            .allowanceSeconds = 60,
            .measuresTime = false,
            .build = BuildPlatingScene,
            .player = kit::PlayerOf<PlatingPlayer>()};
}

}  // namespace stations::plating
