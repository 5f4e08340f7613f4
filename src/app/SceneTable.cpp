#include "app/SceneTable.h"

#include "ads/UI_Agreement.h"
#include "bot/AgreementPlayer.h"
#include "bot/RestaurantPlayer.h"
#include "bot/TitlePlayer.h"
#include "hub/TitleScene.h"
#include "kit/SceneRegistry.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/fruit/FruitPlayer.h"
#include "minigames/arcade/fruit/FruitSceneBuilder.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/arcade/puzzle/PuzzlePlayer.h"
#include "minigames/arcade/puzzle/PuzzleSceneBuilder.h"
#include "minigames/fishing/FishingNames.h"
#include "minigames/fishing/FishingPlayer.h"
#include "minigames/fishing/FishingSceneBuilder.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerPlayer.h"
#include "minigames/tower/TowerSceneBuilder.h"
#include "presentation/SceneNames.h"
#include "restaurant/RestaurantScene.h"
#include "stations/sushi/gunkan/GunkanNames.h"
#include "stations/sushi/gunkan/GunkanPlayer.h"
#include "stations/sushi/gunkan/GunkanSceneBuilder.h"
#include "stations/sushi/pinching/PinchingPlayer.h"
#include "stations/sushi/pinching/PinchingSceneBuilder.h"
#include "stations/sushi/plating/PlatingPlayer.h"
#include "stations/sushi/plating/PlatingSceneBuilder.h"
#include "stations/sushi/wrapping/WrappingNames.h"
#include "stations/sushi/wrapping/WrappingPlayer.h"
#include "stations/sushi/wrapping/WrappingSceneBuilder.h"

namespace app {

namespace {

using kit::SceneKind;

// A player factory for scene players that need nothing of the goal.
template <class P>
auto Player() {
    return [](const std::string&) -> std::unique_ptr<bot::ScenePlayer> {
        return std::make_unique<P>();
    };
}

}  // namespace

const kit::SceneTable& SceneTable() {
    static const kit::SceneTable table = {
        {.name = presentation::SceneNames::kAgreement,
         .kind = SceneKind::place,
         .build = [] { ads::BuildAgreementScene(kEntrySceneName); },
         .player = Player<bot::AgreementPlayer>()},
        {.name = kEntrySceneName,
         .kind = SceneKind::place,
         .build = hub::BuildTitleScene,
         .player = Player<bot::TitlePlayer>()},
        {.name = presentation::SceneNames::kRestaurant,
         .kind = SceneKind::place,
         .build = restaurant::BuildRestaurantScene,
         .player = [](const std::string& goal) -> std::unique_ptr<bot::ScenePlayer> {
             return std::make_unique<bot::RestaurantPlayer>(goal);
         }},
        {.name = presentation::SceneNames::kPinching,
         .allowanceSeconds = 60,
         .build = stations::BuildPinchingScene,
         .player = Player<stations::PinchingPlayer>()},
        {.name = stations::wrapping::kSceneName,
         .allowanceSeconds = 60,
         .build = stations::BuildWrappingScene,
         .player = Player<stations::WrappingPlayer>()},
        // Three pieces, each with four drags: a little more time than a one-gesture station.
        {.name = stations::gunkan::kSceneName,
         .allowanceSeconds = 90,
         .build = stations::BuildGunkanScene,
         .player = Player<stations::GunkanPlayer>()},
        // Plating is the calm last step: it does not count towards the dish's cooking time.
        {.name = presentation::SceneNames::kPlating,
         .allowanceSeconds = 60,
         .measuresTime = false,
         .build = stations::BuildPlatingScene,
         .player = Player<stations::PlatingPlayer>()},
        {.name = minigames::fruit::kSceneName,
         .kind = SceneKind::miniGame,
         .build = minigames::fruit::BuildFruitScene,
         .player = Player<minigames::fruit::FruitPlayer>()},
        {.name = minigames::puzzle::kSceneName,
         .kind = SceneKind::miniGame,
         .build = minigames::puzzle::BuildPuzzleScene,
         .player = Player<minigames::puzzle::PuzzlePlayer>()},
        {.name = minigames::fishing::kSceneName,
         .kind = SceneKind::miniGame,
         .build = minigames::fishing::BuildFishingScene,
         .player = Player<minigames::fishing::FishingPlayer>()},
        // The tower game has its own pause menu.
        {.name = minigames::tower::kSceneName,
         .kind = SceneKind::miniGame,
         .pauseButton = false,
         .benchPlayed = true,
         .build = minigames::tower::BuildTowerScene,
         .player = Player<minigames::tower::TowerPlayer>()},
    };
    return table;
}

void RegisterScenes(engine::Scenes& scenes) {
    kit::RegisterScenes(scenes, SceneTable());
}

}  // namespace app
