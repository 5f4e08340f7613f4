#include "minigames/tower/RunnerCamera.h"

#include "engine/tween/Tween.h"
#include "minigames/tower/TowerLevels.h"

namespace minigames::tower {

namespace {

float Lerp(float a, float b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}

}  // namespace

void RunnerCamera::Follow(engine::Vec3 runner, float dt) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    engine::Vec3 c = cam->transform().position();
    const float wanted = runner.y + Tuning().cameraLead;
    if (runner.y > 0 && c.y < wanted) c.y = Lerp(c.y, wanted, dt * 4);
    if (following) c.x = Lerp(c.x, runner.x + (toRight ? 4.2f : -4.2f), dt * 2);
    cam->transform().SetPosition(c);
}

void RunnerCamera::PassBridgeMarker(float markerX, float runnerX) {
    following = !following;
    toRight = markerX > runnerX;
    if (!following)
        if (engine::Camera* cam = camera.get())
            engine::Tween::MoveX(cam->gameObject(), runnerX + (toRight ? 3.6f : -7.1f), 1);
}

}  // namespace minigames::tower
