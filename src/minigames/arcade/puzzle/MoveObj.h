#pragma once
// One sliding block: locked in place until a finger presses it, then it follows the finger
// along its one axis, stopped by walls and other blocks through the physics; letting go or
// sliding the finger off it locks it where it is. The target block, once at the exit, slides
// out to the right by itself.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "minigames/arcade/puzzle/PuzzleBoard.h"

namespace minigames::puzzle {

enum class FinishedDirection { moveUp = 0, moveDown = 1, moveLeft = 2, moveRight = 3 };

class MoveObj : public engine::Component {
  public:
    enum class MoveObjState { wait = 0, moving = 1, finished = 2 };
    // Fastest follow of the finger, world units per second.
    static constexpr float kMaxFollowSpeed = 30;
    // A solved block fades out as it slides through the exit, so that it never passes over
    // the clock and the level beside the board.
    static constexpr float kFadeOutSeconds = 0.35f;

    engine::ObjectHandle objMove;  // the body (this object by default)
    engine::ObjectHandle objTips;  // highlight while dragged
    MoveDirection moveDirection = MoveDirection::leftRight;
    float finishedMoveSpeed = 4;
    engine::Vec2 finishedMoveDt{};
    engine::Vec2 right{1, 0};
    engine::Vec3 dis{};
    MoveObjState moveObjState = MoveObjState::wait;
    // The block's size in world units (its touch element, before the hold margin).
    engine::Vec2 sizeUnits{1, 1};
    int length = 2;

    void Start() override { Wait(); }
    void Update() override;
    void FixedUpdate() override;

    void Wait();
    void Finished(FinishedDirection moveDt);

  private:
    void FadeOut();
    void PointerDown(engine::Vec2 touchWorld);
    [[nodiscard]] bool UnderFinger(engine::Vec2 touchWorld) const;
};

}  // namespace minigames::puzzle
