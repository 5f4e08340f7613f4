// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "presentation/SceneNames.h"
#include "stations/sushi/pinching/PinchingFigures.h"
#include "stations/sushi/pinching/PinchingPlayer.h"
#include "stations/sushi/pinching/PinchingSceneBuilder.h"

namespace stations::pinching {

kit::SceneEntry PinchingRow() {
    return {.name = presentation::SceneNames::kPinching,
            .allowanceSeconds = 120,
            .build = BuildPinchingScene,
            .player = kit::PlayerOf<PinchingPlayer>(),
            .pieceKind = kit::PieceKind::nigiri,
            .finishedPiece = [](const std::string&, const kit::DishFacts& facts,
                                engine::GameObject* parent) -> engine::GameObject& {
                return BuildFinishedPiece(ToppingOf(facts), parent);
            }};
}

}  // namespace stations::pinching
