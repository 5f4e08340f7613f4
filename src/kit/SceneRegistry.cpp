/*
 * Wraps each row in a builder that the engine's scenes hold under the row's name.
 */
#include "kit/SceneRegistry.h"

#include "kit/MiniGame.h"
#include "kit/Station.h"

namespace kit {

void RegisterScenes(engine::Scenes& scenes, const SceneTable& table) {
    for (const SceneEntry& entry : table) {
        // The row is captured by value, so the builder does not need the table to stay alive.
        scenes.Register(entry.name, [entry] {
            if (entry.kind == SceneKind::station) BuildStation(entry);
            if (entry.kind == SceneKind::miniGame) BuildMiniGame(entry);
            if (entry.build) entry.build();
        });
    }
}

}  // namespace kit
