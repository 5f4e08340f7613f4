#pragma once
// A robot: rolls across the arena spinning, bounces on the floor under gravity, and turns round
// at the doors once it has been inside. Its shadow on the floor follows it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace minigames::dodge {

class DodgeRobot : public engine::Component {
  public:
    float _moveXspeed = 3;      // units/s, the sign is the direction
    float _rotationspeed = 0;   // accumulated spin, degrees
    float _moveYspeedmax = 10;  // launch speed of a bounce
    float _moveYspeed = 0;      // vertical speed now
    bool _isStart = false;      // has been inside the arena
    engine::Vec3 _shadowPos;
    engine::ObjectHandle _shadow;

    void Start() override;
    void Update() override;
};

}  // namespace minigames::dodge
