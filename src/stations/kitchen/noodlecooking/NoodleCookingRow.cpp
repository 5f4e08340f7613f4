// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"
#include "stations/kitchen/noodlecooking/NoodleCookingPlayer.h"
#include "stations/kitchen/noodlecooking/NoodleCookingSceneBuilder.h"

namespace stations::noodlecooking {

// Cooking is a game of timing: a child who steers clumsily needs longer than the bot.
kit::SceneEntry NoodleCookingRow() {
    return {.name = kSceneName,
            .allowanceSeconds = 100,
            .build = BuildNoodleCookingScene,
            .player = kit::PlayerOf<NoodleCookingPlayer>()};
}

}  // namespace stations::noodlecooking
