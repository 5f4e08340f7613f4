// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/kitchen/skewer/SkewerFigures.h"
#include "stations/kitchen/skewer/SkewerNames.h"
#include "stations/kitchen/skewer/SkewerPlayer.h"
#include "stations/kitchen/skewer/SkewerSceneBuilder.h"

namespace stations::skewer {

// Two acts, each timed against this allowance: skewering, then roasting.
kit::SceneEntry SkewerRow() {
    return {.name = kSkewerSceneName,
            .allowanceSeconds = 70,
            .build = BuildSkewerScene,
            .player = kit::PlayerOf<SkewerPlayer>(),
            .pieceKind = kit::PieceKind::skewer,
            .finishedPiece = [](const std::string&, const kit::DishFacts&,
                                engine::GameObject* parent) -> engine::GameObject& {
                return BuildFinishedSkewer(SkewerTuning::Load(), parent);
            }};
}

}  // namespace stations::skewer
