// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "minigames/dodge/DodgeBench.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgePlayer.h"
#include "minigames/dodge/DodgeSceneBuilder.h"

namespace minigames::dodge {

// The dodging game has its own pause menu (with restart) in place of the kit's.
kit::SceneEntry DodgeRow() {
    return {.name = kSceneName,
            .kind = kit::SceneKind::miniGame,
            .pauseButton = false,
            .build = BuildDodgeScene,
            .benchSetUp = StartBenchFight,
            .player = kit::PlayerOf<DodgePlayer>()};
}

}  // namespace minigames::dodge
