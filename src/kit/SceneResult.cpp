/*
 * Reads the result from whichever lifecycle object exists, asking the station before the
 * mini-game.
 */
#include "kit/SceneResult.h"

#include "kit/MiniGame.h"
#include "kit/Station.h"

namespace kit {

std::optional<SceneResult> ActiveSceneResult() {
    if (Station::exists()) {
        const Station& station = Station::Instance();
        // A station still at work falls through to the mini-game check.
        if (station.finished())
            return SceneResult{true, station.sceneName + " finished", station.finishedAt()};
    }
    if (MiniGame::exists()) return MiniGame::Instance().result();
    return std::nullopt;
}

}  // namespace kit
