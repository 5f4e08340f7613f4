/*
 * Builds the scene table by including one list twice, first to declare the row functions and then
 * to call them, so both expansions cover the same rows.
 */
#include "app/SceneTable.h"

#include "kit/SceneRegistry.h"

// The row functions of the scene folders.
#define SCENE_ROW(ns, function) \
    namespace ns {              \
    kit::SceneEntry function(); \
    }
#include "app/SceneList.def"
#undef SCENE_ROW

namespace app {

const kit::SceneTable& SceneTable() {
    // Built on the first call; later calls return the same table.
    static const kit::SceneTable table = {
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
