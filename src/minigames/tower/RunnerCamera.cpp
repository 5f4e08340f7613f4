#include "minigames/tower/RunnerCamera.h"

#include <algorithm>
#include <cmath>

#include "minigames/tower/TowerLevels.h"
#include "minigames/tower/TowerNames.h"

namespace minigames::tower {

namespace {

// The runner is kept at least this far inside the view's sides and top.
constexpr float kViewMargin = 1;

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
    if (following) {
        c.x = Lerp(c.x, runner.x + (toRight ? 4.2f : -4.2f), dt * 2);
    } else if (settleX_) {
        // About as far as a 1 s move goes.
        c.x = Lerp(c.x, *settleX_, dt * 4);
        if (std::abs(c.x - *settleX_) < 0.01f) settleX_.reset();
    }
    // Off a bridge's end, back along a deck after a turn: the runner stays in view.
    const float marginX = cam->halfWidth() - kViewMargin;
    c.x = std::clamp(c.x, runner.x - marginX, runner.x + marginX);
    c.y = std::max(c.y, runner.y - (cam->orthographicSize - kViewMargin));
    cam->transform().SetPosition(c);
}

void RunnerCamera::PassBridgeMarker(float markerX, float runnerX) {
    following = !following;
    toRight = markerX > runnerX;
    settleX_.reset();
    if (!following) settleX_ = markerX + (toRight ? kBridgeEndInside : -kBridgeEndInside);
}

void RunnerCamera::StopFollowing() {
    following = false;
    settleX_.reset();
}

}  // namespace minigames::tower
