#include "minigames/dodge/DodgeRobot.h"

#include <cmath>

#include "engine/Engine.h"
#include "minigames/dodge/DodgeNames.h"
#include "presentation/AudioManager.h"

namespace minigames::dodge {

void DodgeRobot::Update() {
    engine::Clock& clock = engine::Engine::Get().clock();
    if (clock.timeScale() == 0) return;
    const float dt = clock.deltaTime();
    engine::Transform& t = transform();
    if (std::fabs(t.localPosition.x) < kRobotTurnX) _isStart = true;
    // The spin grows by the speed every frame (a frame's worth, not per second).
    _rotationspeed += _moveXspeed;
    t.localEulerAngles = {0, 0, -_rotationspeed};
    t.localPosition.x += _moveXspeed * dt;
    if (_isStart && std::fabs(t.localPosition.x) > kRobotTurnX) _moveXspeed = -_moveXspeed;
    if (t.position().y > 0) _moveYspeed -= kRobotGravity * dt;
    if (t.localPosition.y < 0) {
        presentation::AudioManager::Instance().PlayEffect("land");
        _moveYspeed = _moveYspeedmax;
    }
    t.localPosition.y += _moveYspeed * dt;
    // The shadow takes the robot's x and keeps its place on the floor. It is a child of the
    // spinning robot, so it is put back after the robot has moved and turned.
    if (engine::GameObject* shadow = _shadow.get()) {
        _shadowPos.x = t.position().x;
        shadow->transform().SetRotationZ(0);
        shadow->transform().SetPosition(_shadowPos);
    }
}

void DodgeRobot::Start() {
    _moveYspeed = _moveYspeedmax;
    if (engine::GameObject* shadow = _shadow.get()) _shadowPos = shadow->transform().position();
}

}  // namespace minigames::dodge
