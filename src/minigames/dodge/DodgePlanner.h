#pragma once
// The bot's look ahead in the dodging game: what it sees of every robot, bomb and block (where
// it is, how it moves), their paths over the next second or so by the game's own rules, and the
// spot for the ninja that stays clear of them longest.
#include <vector>

#include "engine/Math.h"

namespace minigames::dodge {

struct Threat {
    enum class Kind { robot, bomb, block };
    Kind kind = Kind::robot;
    engine::Vec2 at;
    engine::Vec2 velocity;  // robots: (x speed, y speed); blocks: (x, y) speeds
    float radius = 0.5f;    // robots and bombs: circle; blocks: half the side
    // Robots.
    float bounceSpeed = 10;
    bool entered = false;
    // Bombs: seconds of fuse left (0 once rushing) and the rush speed (units/s, signed).
    float fuseSeconds = 0;
    float rushSpeed = 0;
    // Blocks: the danger cycle clock now.
    float cycleSeconds = 0;
};

struct PlanArea {
    int mode = 1;  // 1: along the line y = lineY; 2: in the box
    float lineY = 0;
    float minX = -4.4f, maxX = 4.4f, minY = -2.4f, maxY = 1.7f;
};

struct Plan {
    engine::Vec2 target;    // where the ninja should go
    float safeSeconds = 0;  // how long the way there and staying there stays clear
    float clearance = 0;    // the narrowest gap on the way (world units)
};

class DodgePlanner {
  public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    float horizonSeconds = 1.3f;
    float margin = 0.12f;  // kept clear beyond touching

    // The threats' positions at every step of the horizon (index 0 = now).
    [[nodiscard]] std::vector<std::vector<engine::Vec2>> Predict(
        const std::vector<Threat>& threats) const;
    // Which threats hurt at each step (blocks only part of the time).
    [[nodiscard]] std::vector<std::vector<bool>> Dangerous(
        const std::vector<Threat>& threats) const;

    // The best spot for a ninja of radius `ninjaRadius` at `from`: it goes there in a straight
    // line, `secondsPerUnit` seconds per unit of the way, and stays.
    [[nodiscard]] Plan Choose(engine::Vec2 from, float ninjaRadius, const PlanArea& area,
                              const std::vector<Threat>& threats, float secondsPerUnit) const;
};

}  // namespace minigames::dodge
