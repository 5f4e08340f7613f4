// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/sushi/gunkan/GunkanFigures.h"
#include "stations/sushi/gunkan/GunkanNames.h"
#include "stations/sushi/gunkan/GunkanPlayer.h"
#include "stations/sushi/gunkan/GunkanSceneBuilder.h"

namespace stations::gunkan {

// Three pieces, each with four drags: a little more time than a one-gesture station.
kit::SceneEntry GunkanRow() {
    return {.name = gunkan::kSceneName,
            .allowanceSeconds = 150,
            .build = BuildGunkanScene,
            .player = kit::PlayerOf<GunkanPlayer>(),
            .pieceKind = kit::PieceKind::gunkan,
            .finishedPiece = [](const std::string&, const kit::DishFacts& facts,
                                engine::GameObject* parent) -> engine::GameObject& {
                return BuildFinishedPiece(LookOf(facts.topping), parent);
            }};
}

}  // namespace stations::gunkan
