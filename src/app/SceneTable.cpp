#include "app/SceneTable.h"

#include "hub/TitleScene.h"

namespace app {

void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(kEntrySceneName, hub::BuildTitleScene);
}

}  // namespace app
