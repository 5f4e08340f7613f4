// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerPlayer.h"
#include "minigames/tower/TowerSceneBuilder.h"

namespace minigames::tower {

// The tower game has its own pause menu.
kit::SceneEntry TowerRow() {
    return {.name = kSceneName,
            .kind = kit::SceneKind::miniGame,
            .pauseButton = false,
            .benchPlayed = true,
            .build = BuildTowerScene,
            .player = kit::PlayerOf<TowerPlayer>()};
}

}  // namespace minigames::tower
