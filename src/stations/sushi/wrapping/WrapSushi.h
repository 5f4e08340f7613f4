#pragma once
// One piece at the wrapping station: a rice ball on a sheet of nori. The player sweeps a
// finger downwards round the ball's left side, then round its right side; each flap folds as
// far as the finger has swept (the fold animation is scrubbed by the swept angle, 70 degrees
// closes it). Only downward movement on the side due counts, progress is kept between
// presses, and a press on the other side is ignored. When both flaps are shut the piece
// waits a moment, then glides into its tray slot, shrinking to a fifth of its size.
//
// Touch angle of a point: atan(dy / dx) from the ball's centre, in degrees (-90 .. 90 on
// either side): on the left side it grows as the finger goes down, on the right it falls.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"

namespace stations::wrapping {

class WrapSushi : public engine::Component {
  public:
    enum class WrapSushiState {
        wait = 0,
        wrapping = 1,
        finished = 2,
        waitToUse = 3,
        waitForAnimation = 4
    };

    static constexpr float kSnapDegrees = 70;  // a fold swept this far shuts at once
    static constexpr float kFoldDegrees = 90;  // a whole fold
    static constexpr float kSlotScale = 0.2f;  // its size in the slot
    static constexpr float kHandOverSeconds = 0.5f;
    static constexpr const char* kStateParameter = "state";
    static constexpr int kSweepingState = 2;
    static constexpr int kIdleState = 0;
    // Where the hint stands for the left and the right fold (world units).
    static constexpr engine::Vec3 kLeftHintAt{-5.8f, -3.3f, 0};
    static constexpr engine::Vec3 kRightHintAt{5.8f, -3.3f, 0};
    // How fast the drawn fold catches up with the swept angle: the snap to a shut fold and a
    // very quick finger are shown as a short movement, never as a jump.
    static constexpr float kFoldFollowDegreesPerSecond = 540;

    engine::Ref<engine::SkeletonAnimation> tips;   // the gesture hint
    engine::Ref<engine::SkeletonAnimation> sushi;  // the ball with the nori
    engine::ObjectHandle ball;  // the rice ball: touch angles are measured from its centre
    std::string leftRotateName;
    std::string rightRotateName;
    std::vector<std::string> phaseNames;  // [0] the left fold, [1] the right fold
    float moveSpeed = 10;                 // world units per second into the slot
    engine::Ref<engine::Animator> animator;
    float touchAngle = 0;  // degrees, at the last update
    float angleMove = 0;   // degrees swept in the current fold, 0 .. 90
    int curPhase = 0;      // 0 left, 1 right
    engine::Vec2 originDis{};
    engine::ObjectHandle objParent;
    WrapSushiState wrapSushiState = WrapSushiState::wait;

    void Start() override;
    void Update() override;

    // The finger is at touch angle `angle` after a sweep step: shows the fold, and finishes
    // it when it has been swept far enough.
    void CalcMoveAngle(float angle);
    // After `seconds` the piece sets off into its slot.
    void Finished(float seconds);

    // The centre the touch angles are measured from (world units).
    [[nodiscard]] engine::Vec2 BallPosition() const;
    // The touch angle of `point` round `ball` (0 when the point is straight above or below).
    [[nodiscard]] static float TouchAngle(engine::Vec2 point, engine::Vec2 ball);

    // The fold as drawn now: which fold animation and how far into it (0 .. 90 degrees).
    [[nodiscard]] int shownPhase() const { return shownPhase_; }
    [[nodiscard]] float shownDegrees() const { return shownDegrees_; }

  private:
    void UpdateWait();
    void UpdateWrapping();
    void UpdateFinished();
    void ShowHint();
    void StopHint();
    void ShowFold();
    void SetAnimatorState(int state);
    [[nodiscard]] bool OnSideDue(engine::Vec2 point) const;

    int shownPhase_ = 0;
    float shownDegrees_ = 0;
    bool foldShown_ = false;
};

}  // namespace stations::wrapping
