/*
 * Holds the one list of the game's scenes and hands it out in two ways. Callers that need a
 * scene's settings look up its row by name: the bench finds there how to start a scene and whether
 * a bot should play it, and Autoplay is given the whole table. An engine gets the same rows
 * through RegisterScenes, after which it can load them by name. Each row joins a name to a
 * function that builds the scene and a factory that makes the bot's player for it, so a new scene
 * is added here as one row.
 */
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
#include "minigames/dodge/DodgeBench.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgePlayer.h"
#include "minigames/dodge/DodgeSceneBuilder.h"
#include "minigames/fishing/FishingNames.h"
#include "minigames/fishing/FishingPlayer.h"
#include "minigames/fishing/FishingSceneBuilder.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerPlayer.h"
#include "minigames/tower/TowerSceneBuilder.h"
#include "presentation/SceneNames.h"
#include "restaurant/RestaurantScene.h"
#include "stations/kitchen/crabpeeling/CrabPeelingNames.h"
#include "stations/kitchen/crabpeeling/CrabPeelingPlayer.h"
#include "stations/kitchen/crabpeeling/CrabPeelingSceneBuilder.h"
#include "stations/kitchen/cutting/CuttingNames.h"
#include "stations/kitchen/cutting/CuttingPlayer.h"
#include "stations/kitchen/cutting/CuttingSceneBuilder.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"
#include "stations/kitchen/noodlecooking/NoodleCookingPlayer.h"
#include "stations/kitchen/noodlecooking/NoodleCookingSceneBuilder.h"
#include "stations/kitchen/noodlemachine/NoodleMachineNames.h"
#include "stations/kitchen/noodlemachine/NoodleMachinePlayer.h"
#include "stations/kitchen/noodlemachine/NoodleMachineSceneBuilder.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"
#include "stations/kitchen/ramentoppings/RamenToppingsPlayer.h"
#include "stations/kitchen/ramentoppings/RamenToppingsSceneBuilder.h"
#include "stations/kitchen/skewer/SkewerNames.h"
#include "stations/kitchen/skewer/SkewerPlayer.h"
#include "stations/kitchen/skewer/SkewerSceneBuilder.h"
#include "stations/sushi/gunkan/GunkanNames.h"
#include "stations/sushi/gunkan/GunkanPlayer.h"
#include "stations/sushi/gunkan/GunkanSceneBuilder.h"
#include "stations/sushi/mixer/MixerNames.h"
#include "stations/sushi/mixer/MixerPlayer.h"
#include "stations/sushi/mixer/MixerSceneBuilder.h"
#include "stations/sushi/pinching/PinchingPlayer.h"
#include "stations/sushi/pinching/PinchingSceneBuilder.h"
#include "stations/sushi/plating/PlatingPlayer.h"
#include "stations/sushi/plating/PlatingSceneBuilder.h"
#include "stations/sushi/roll/RollNames.h"
#include "stations/sushi/roll/RollPlayer.h"
#include "stations/sushi/roll/RollSceneBuilder.h"
#include "stations/sushi/wrapping/WrappingNames.h"
#include "stations/sushi/wrapping/WrappingPlayer.h"
#include "stations/sushi/wrapping/WrappingSceneBuilder.h"

namespace app {

namespace {

using kit::SceneKind;

// A player factory for scene players that need nothing of the goal.
template <class P>
auto Player() {
    // The lambda takes the goal only to fit the signature the table's `player` field is called
    // with, and drops it. The return type is written out because make_unique<P> yields a pointer
    // to P, while the field's other factories return the base ScenePlayer. Each call makes a new
    // player, so no progress is carried from one play of a scene to the next.
    return [](const std::string&) -> std::unique_ptr<bot::ScenePlayer> {
        return std::make_unique<P>();
    };
}

}  // namespace

// The function has the same name as the type it returns, so within this namespace the type must be
// written kit::SceneTable. Rows come in three groups. Places (agreement, title, restaurant) and
// mini-games state their kind and give no allowance of time; the cooking stations leave the kind
// at its default and give 60 or 90 seconds. The title's and the restaurant's players receive the
// goal, since what they do depends on what the bot is out to play; the other rows use Player,
// which ignores it.
const kit::SceneTable& SceneTable() {
    // Built on the first call and kept until the program ends, so references to the table and
    // pointers to its rows, such as the one the bench gets from FindScene, stay good between
    // calls. The fields are named, and C++ wants them in the order the row's struct declares them;
    // a field left out keeps its default. That is why only exceptions are spelled out:
    // measuresTime for plating, pauseButton for the two games with menus of their own, benchPlayed
    // where the bench lets the bot play, and benchSetUp for the dodging game, which the bench
    // starts by a call after two frames.
    static const kit::SceneTable table = {
        {.name = presentation::SceneNames::kAgreement,
         .kind = SceneKind::place,
         .build = [] { ads::BuildAgreementScene(kEntrySceneName); },
         .player = Player<bot::AgreementPlayer>()},
        {.name = kEntrySceneName,
         .kind = SceneKind::place,
         .build = hub::BuildTitleScene,
         .player = [](const std::string& goal) -> std::unique_ptr<bot::ScenePlayer> {
             return std::make_unique<bot::TitlePlayer>(goal);
         }},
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
        {.name = stations::cutting::kSceneName,
         .allowanceSeconds = 60,
         .build = stations::BuildCuttingScene,
         .player = Player<stations::CuttingPlayer>()},
        {.name = stations::wrapping::kSceneName,
         .allowanceSeconds = 60,
         .build = stations::BuildWrappingScene,
         .player = Player<stations::WrappingPlayer>()},
        // Three pieces, each with four drags: a little more time than a one-gesture station.
        {.name = stations::gunkan::kSceneName,
         .allowanceSeconds = 90,
         .build = stations::BuildGunkanScene,
         .player = Player<stations::GunkanPlayer>()},
        // Two stages in one scene (spreading the rice, then filling and rolling): more time.
        // Benched while the bot rubs, so that the painting of the rice counts.
        {.name = stations::roll::kSceneName,
         .allowanceSeconds = 90,
         .benchPlayed = true,
         .build = stations::BuildRollScene,
         .player = Player<stations::RollPlayer>()},
        // The first step of the ramen (the noodle dough); started alone it ends on the title.
        {.name = stations::mixer::kSceneName,
         .allowanceSeconds = 60,
         .benchPlayed = true,
         .build = stations::BuildMixerScene,
         .player = Player<stations::MixerPlayer>()},
        // Two acts, each timed against this allowance: skewering, then roasting.
        {.name = stations::skewer::kSkewerSceneName,
         .allowanceSeconds = 60,
         .build = stations::skewer::BuildSkewerScene,
         .player = Player<stations::skewer::SkewerPlayer>()},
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
        {.name = stations::noodlemachine::kSceneName,
         .allowanceSeconds = 60,
         .build = stations::noodlemachine::BuildNoodleMachineScene,
         .player = Player<stations::noodlemachine::NoodleMachinePlayer>()},
        // Cooking is a game of timing: a child who steers clumsily needs longer than the bot.
        {.name = stations::noodlecooking::kSceneName,
         .allowanceSeconds = 90,
         .build = stations::noodlecooking::BuildNoodleCookingScene,
         .player = Player<stations::noodlecooking::NoodleCookingPlayer>()},
        {.name = stations::crabpeeling::kSceneName,
         .allowanceSeconds = 60,
         .build = stations::crabpeeling::BuildCrabPeelingScene,
         .player = Player<stations::crabpeeling::CrabPeelingPlayer>()},
        {.name = stations::ramentoppings::kSceneName,
         .allowanceSeconds = 60,
         .build = stations::ramentoppings::BuildRamenToppingsScene,
         .player = Player<stations::ramentoppings::RamenToppingsPlayer>()},
        // The tower game has its own pause menu.
        {.name = minigames::tower::kSceneName,
         .kind = SceneKind::miniGame,
         .pauseButton = false,
         .benchPlayed = true,
         .build = minigames::tower::BuildTowerScene,
         .player = Player<minigames::tower::TowerPlayer>()},
        // The dodging game has its own pause menu (with restart) in place of the kit's.
        {.name = minigames::dodge::kSceneName,
         .kind = SceneKind::miniGame,
         .pauseButton = false,
         .build = minigames::dodge::BuildDodgeScene,
         .benchSetUp = minigames::dodge::StartBenchFight,
         .player = Player<minigames::dodge::DodgePlayer>()},
    };
    // The table is const, so a caller can't alter a row for the others; settings that change
    // during a run have to live elsewhere.
    return table;
}

// Call this on each new engine's scenes before the first Load, as registration belongs to that one
// Scenes object and not to the program. The bench does so for every engine it makes, and once more
// on a bare Scenes object just to get the list of names.
void RegisterScenes(engine::Scenes& scenes) {
    // The kit:: prefix picks the kit's function of the same name, which takes the table as a
    // second argument; this one only supplies the game's own table.
    kit::RegisterScenes(scenes, SceneTable());
}

}  // namespace app
