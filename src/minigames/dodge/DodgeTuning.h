#pragma once
// The values the dodging game leaves to its level templates ("config/dodgeTuning"): the size of
// every touch area, each template's control mode, the ninja's start and drag gain, the robots,
// the spawn points of the bombs and the targets, and how long a target waits before it warns.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace minigames::dodge {

struct RobotSpec {
    engine::Vec2 at;         // where it starts (outside the arena is fine: it rolls in)
    float speedX = 3;        // units/s, the sign is the direction
    float bounceSpeed = 10;  // launch speed of each bounce
};

struct TemplateSpec {
    int index = 0;
    int mode = 1;         // 1 run along a line, 2 move in a box, 3 stand and shoot
    float dragGain = 10;  // the ninja's `_speed`
    engine::Vec2 player;  // the ninja's start: its running line or standing height
    std::vector<RobotSpec> robots;
    std::vector<engine::Vec2> points;  // spawn points of bombs or targets
    float warnSeconds = 3;             // targets: seconds before the warning
};

struct DodgeTuning {
    float ninjaRadius = 0.34f;
    float robotRadius = 0.5f;
    float bombRadius = 0.42f;
    float blockSize = 1.4f;
    float targetSize = 1.1f;
    float beamSeconds = 0.1f;  // how long a beam stays
    std::vector<TemplateSpec> templates;

    [[nodiscard]] const TemplateSpec* Template(int index) const;
};

// The tuning at `path`; a table without templates (and a warning) when it is unreadable.
[[nodiscard]] DodgeTuning LoadDodgeTuning(const std::string& path);

}  // namespace minigames::dodge
