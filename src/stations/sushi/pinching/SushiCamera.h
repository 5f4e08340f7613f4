#pragma once
// The pinching station's camera moves: a zoom towards the quarter of the view where the next
// ingredient source lies, back to the full view when the ingredient is taken, and a short
// zoom pulse on each pinch. Sits on the main camera's object.
#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/Math.h"

namespace stations::pinching {

class SushiCamera : public core::SceneRole<SushiCamera> {
  public:
    enum class CameraState { wait = 0, move = 1, back = 2, bigSmall = 3 };

    static constexpr float kFullSize = 5.4f;  // half-height of the full view
    static constexpr float kFullHalfWidth = 9.6f;
    static constexpr float kCameraZ = -10.0f;
    static constexpr float kSettleDistance = 0.01f;
    static constexpr float kPulseSize = 5.0f;  // the pulse zooms in to this size
    static constexpr float kPulseInPerSecond = 1.0f;
    static constexpr float kPulseOutPerSecond = 2.0f;

    int bigSmallTimes = 0;  // zoom pulses per pinch
    float moveSpeed = 3;    // approach rate
    float destSize = 4;     // camera size when zoomed in
    engine::Vec2 destPos{};
    engine::Vec2 disToDest{};
    CameraState cameraState = CameraState::wait;
    bool bigger = false;
    int curBigSmallTimes = 0;

    void Awake() override { RegisterInstance(); }
    void Update() override;

    // Zooms towards the quarter of the view in which (x, y) lies.
    void BiggerAndMoveTo(float x, float y);
    // Back to the full view.
    void SmallerAndBack() { cameraState = CameraState::back; }
    // The pinch pulse (when bigSmallTimes > 0).
    void BiggerAndSmaller();

  private:
    void UpdateMove(engine::Camera& camera);
    void UpdateBack(engine::Camera& camera);
    void UpdateBigSmall(engine::Camera& camera);
    [[nodiscard]] float ZoomSize(engine::Vec2 fromTarget) const;
};

}  // namespace stations::pinching
