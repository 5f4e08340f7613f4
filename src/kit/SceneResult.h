#pragma once
// How the active scene ended, as the bot and the tests read it: a station's completion or a
// mini-game's round.
#include <optional>
#include <string>

namespace kit {

struct SceneResult {
    bool success = false;
    std::string summary;  // e.g. "切菜 finished", "消灭水果 won", "fishing over: 3 fish caught"
    double gameSeconds = 0;  // game time at which the scene ended
};

// Nothing while the active scene has not ended (or has no station or mini-game lifecycle).
[[nodiscard]] std::optional<SceneResult> ActiveSceneResult();

}  // namespace kit
