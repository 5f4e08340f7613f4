#include "app/SceneTable.h"

#include "hub/TitleScene.h"
#include "restaurant/RestaurantScene.h"
#include "stations/StationScenes.h"

namespace app {

void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(kEntrySceneName, hub::BuildTitleScene);
    restaurant::RegisterScenes(scenes);
    stations::RegisterScenes(scenes);
}

}  // namespace app
