#pragma once
// The tower game's level table and tuning (assets/config/highRisersLevels.json and
// highRisersTuning.json). A table that cannot be read is logged and replaced by the built-in
// rows, so the game stays playable.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace minigames::tower {

struct LevelRow {
    int button = 1;            // the level button (1..3)
    int goal = 50;             // goal height in display units
    float endY = 75;           // finish height for the builder (goal x 1.5)
    bool fault = false;        // special pieces and pickups
    bool drop = false;         // floors crumble after a landing
    float droptime = 0;        // seconds from landing until a crumbling floor goes
    float maxHigh = 75;        // teleport ceiling (world y)
    float speed = 5;           // run speed, units per second
    std::vector<int> scenery;  // indexes of the scenery objects shown (1..6)
    std::string music;
    engine::Color background = engine::Color::Hex(0x1B2A5C);
    int tutorial = 0;  // the first tutorial card of the level (0: none)
};

struct TowerTuning {
    float cameraSize = 10;    // half the view height in world units
    float cameraLead = 6;     // the camera sits this far above the runner
    float fallDistance = 10;  // a runner this far below the camera has fallen
    float firstJumpSeconds = 0.25f;
    float streakJumpSeconds = 0.2f;
    float minJumpSeconds = 0.15f;
    float startSpeed = 4;  // run speed before a level is chosen
    float gravityScale = 2;
    int firstBuildPieces = 30;
    float removeBelow = 20;  // floors this far below the runner are removed
    float finishFieldOfView = 60;
};

[[nodiscard]] const std::vector<LevelRow>& LevelTable();
[[nodiscard]] const TowerTuning& Tuning();
// Reads a table from `path`; the built-in rows when it cannot be read (logged).
[[nodiscard]] std::vector<LevelRow> LoadLevelTable(const std::string& path);
[[nodiscard]] TowerTuning LoadTuning(const std::string& path);

}  // namespace minigames::tower
