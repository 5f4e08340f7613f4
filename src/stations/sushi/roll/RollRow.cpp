// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/sushi/roll/RollFigures.h"
#include "stations/sushi/roll/RollFillingTable.h"
#include "stations/sushi/roll/RollNames.h"
#include "stations/sushi/roll/RollPlayer.h"
#include "stations/sushi/roll/RollSceneBuilder.h"

namespace stations::roll {

// Two stages in one scene (spreading the rice, then filling and rolling): more time.
// Benched while the bot rubs, so that the painting of the rice counts.
kit::SceneEntry RollRow() {
    return {.name = roll::kSceneName,
            .allowanceSeconds = 120,
            .benchPlayed = true,
            .build = BuildRollScene,
            .player = kit::PlayerOf<RollPlayer>(),
            .pieceKind = kit::PieceKind::roll,
            .finishedPiece = [](const std::string& dishName, const kit::DishFacts&,
                                engine::GameObject* parent) -> engine::GameObject& {
                const RollFillingTable table = RollFillingTable::Load();
                return BuildRollSlice("卷寿司块", PaintRollSlice(table.TrayOf(dishName).fillings),
                                      parent);
            }};
}

}  // namespace stations::roll
