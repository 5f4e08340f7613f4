// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/arcade/puzzle/PuzzlePlayer.h"
#include "minigames/arcade/puzzle/PuzzleSceneBuilder.h"

namespace minigames::puzzle {

kit::SceneEntry PuzzleRow() {
    return {.name = kSceneName,
            .kind = kit::SceneKind::miniGame,
            .build = BuildPuzzleScene,
            .player = kit::PlayerOf<PuzzlePlayer>()};
}

}  // namespace minigames::puzzle
