// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/kitchen/ramentoppings/RamenBowlFigures.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"
#include "stations/kitchen/ramentoppings/RamenToppingsPlayer.h"
#include "stations/kitchen/ramentoppings/RamenToppingsSceneBuilder.h"

namespace stations::ramentoppings {

// Ties the scene's name to its builder, its bot player and the picture of its finished bowl. The
// row holds functions, so no object is made until one of them is called.
kit::SceneEntry RamenToppingsRow() {
    return {.name = kSceneName,
            .allowanceSeconds = 70,
            .build = BuildRamenToppingsScene,
            .player = kit::PlayerOf<RamenToppingsPlayer>(),
            .pieceKind = kit::PieceKind::bowl,
            .finishedPiece = [](const std::string&, const kit::DishFacts&,
                                engine::GameObject* parent) -> engine::GameObject& {
                // The two unnamed arguments play no part: the served bowl is built from its parent
                // alone.
                return BuildServedBowl(parent);
            }};
}

}  // namespace stations::ramentoppings
