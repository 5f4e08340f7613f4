#pragma once
// The tower's camera as the runner drives it: it rises after the runner (keeping the tuning's
// lead above it) and, between the two markers of a bridge, follows it sideways; after a bridge
// it settles on the new tower. Whatever it is doing, the runner stays in view.
#include <optional>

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
    // easing onto the new tower, whose middle lies `kBridgeEndInside` past the end marker.
    void PassBridgeMarker(float markerX, float runnerX);
    // A teleport or a revive puts the camera where it wants it.
    void StopFollowing();

  private:
    std::optional<float> settleX_;
};

}  // namespace minigames::tower
