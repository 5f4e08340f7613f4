// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "presentation/SceneNames.h"
#include "restaurant/RestaurantPlayer.h"
#include "restaurant/RestaurantScene.h"

namespace restaurant {

kit::SceneEntry RestaurantRow() {
    return {.name = presentation::SceneNames::kRestaurant,
            .kind = kit::SceneKind::place,
            .build = BuildRestaurantScene,
            .player = [](const std::string& goal) -> std::unique_ptr<bot::ScenePlayer> {
                return std::make_unique<RestaurantPlayer>(goal);
            }};
}

}  // namespace restaurant
