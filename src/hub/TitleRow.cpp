// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "hub/TitlePlayer.h"
#include "hub/TitleScene.h"
#include "kit/SceneEntry.h"
#include "presentation/SceneNames.h"

namespace hub {

kit::SceneEntry TitleRow() {
    return {.name = presentation::SceneNames::kTitle,
            .kind = kit::SceneKind::place,
            .build = BuildTitleScene,
            .player = [](const std::string& goal) -> std::unique_ptr<bot::ScenePlayer> {
                return std::make_unique<TitlePlayer>(goal);
            }};
}

}  // namespace hub
