#include "app/SceneTable.h"

#include "ads/UIAgreement.h"
#include "bot/AgreementPlayer.h"
#include "bot/RestaurantPlayer.h"
#include "bot/TitlePlayer.h"
#include "hub/TitleScene.h"
#include "kit/SceneRegistry.h"
#include "presentation/SceneNames.h"
#include "restaurant/RestaurantScene.h"

// The row functions of the scene folders.
#define SCENE_ROW(ns, function) \
    namespace ns {              \
    kit::SceneEntry function(); \
    }
#include "app/SceneList.def"
#undef SCENE_ROW

namespace app {

using kit::SceneKind;

const kit::SceneTable& SceneTable() {
    static const kit::SceneTable table = {
        {.name = presentation::SceneNames::kAgreement,
         .kind = SceneKind::place,
         .build = [] { ads::BuildAgreementScene(kEntrySceneName); },
         .player = kit::PlayerOf<bot::AgreementPlayer>()},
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
#define SCENE_ROW(ns, function) ns::function(),
#include "app/SceneList.def"
#undef SCENE_ROW
    };
    return table;
}

void RegisterScenes(engine::Scenes& scenes) {
    kit::RegisterScenes(scenes, SceneTable());
}

}  // namespace app
