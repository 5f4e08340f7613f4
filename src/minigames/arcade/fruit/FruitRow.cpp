// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/fruit/FruitPlayer.h"
#include "minigames/arcade/fruit/FruitSceneBuilder.h"

namespace minigames::fruit {

kit::SceneEntry FruitRow() {
    return {.name = kSceneName,
            .kind = kit::SceneKind::miniGame,
            .build = BuildFruitScene,
            .player = kit::PlayerOf<FruitPlayer>()};
}

}  // namespace minigames::fruit
