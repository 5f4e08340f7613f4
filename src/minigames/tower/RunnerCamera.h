#pragma once
// The tower's camera as the runner drives it: it rises after the runner (keeping the tuning's
// lead above it) and, between the two markers of a bridge, follows it sideways.
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace minigames::tower {

class RunnerCamera {
  public:
    engine::Ref<engine::Camera> camera;
    bool following = false;  // sideways, on a bridge
    bool toRight = false;    // the bridge goes to the right

    // One frame of following the runner at `runner`, `dt` seconds of game time.
    void Follow(engine::Vec3 runner, float dt);
    // The runner passed a bridge marker at `markerX`: following starts, or ends with the camera
    // easing back over the tower.
    void PassBridgeMarker(float markerX, float runnerX);
};

}  // namespace minigames::tower
