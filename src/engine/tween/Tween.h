#pragma once
// Value tweens on game time: move, scale, rotate, fade and punch an object over a duration.
//
//   engine::Tween::MoveLocalY(panel, 0, 0.5f).SetEase(engine::Ease::OutBack);
//   engine::Tween::Scale(hand, 0.7f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
//   engine::Tween::Fade(sprite, 0, 1).OnComplete([] { ... });
//
// Contracts:
// - Time is scaled game time (a time scale of 0 freezes tweens) unless SetUpdate(true).
// - A tween reads its start value when it starts (after its delay) and first counts time in the
//   frame after it was made, like a sequence's wait: a 1 s tween made before frame 1 lands on
//   its target in frame 60.
// - The default ease is kDefaultEase (OutQuad); punches default to Linear.
// - Every tween belongs to an object: it dies silently with that object (for fades, also with
//   the faded component) and never touches freed memory. Tweens keep running while their
//   object is inactive.
// - Setters on the handle apply to the tween at once; set them in the same frame the tween is
//   made (the usual chained call) so that delay, relative and ease are in place before it starts.
// - Rotations interpolate the Euler angles as numbers (0 to 270 turns 270 degrees).
// - Objects under an interface canvas have their local position in canvas pixels, so local
//   moves of widgets are in pixels.
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Fadeable.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Weak handle to a tween for chained settings and later control. Every call is a no-op once
// the tween has finished or been dropped.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tweener> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    // `loops` plays in all (0 and 1 both play once); -1 repeats for ever. Yoyo plays every
    // second loop backwards.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    // The target is an offset from the start value instead of an absolute value.
    TweenHandle& SetRelative(bool relative = true);
    // True: runs on unscaled time, unaffected by the global time scale.
    TweenHandle& SetUpdate(bool unscaledTime);
    // Called once when the last loop ends (never for endless loops, unless completed by Kill).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Called at the end of every loop but the last.
    TweenHandle& OnStepComplete(std::function<void()> callback);

    // Stops the tween where it is; with `complete`, first puts it at its end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Running or waiting for its delay.
    [[nodiscard]] bool IsActive() const;

  private:
    [[nodiscard]] std::shared_ptr<Tweener> Live() const;
    std::weak_ptr<Tweener> tween_;
};

namespace Tween {

// World position.
TweenHandle Move(GameObject& object, Vec3 worldTarget, float seconds);
TweenHandle MoveX(GameObject& object, float worldX, float seconds);
TweenHandle MoveY(GameObject& object, float worldY, float seconds);
// Local position (canvas pixels for widgets).
TweenHandle MoveLocal(GameObject& object, Vec3 localTarget, float seconds);
TweenHandle MoveLocalX(GameObject& object, float localX, float seconds);
TweenHandle MoveLocalY(GameObject& object, float localY, float seconds);
// Local scale.
TweenHandle Scale(GameObject& object, Vec3 target, float seconds);
TweenHandle Scale(GameObject& object, float uniformTarget, float seconds);
// Local Euler angles, degrees.
TweenHandle RotateLocal(GameObject& object, Vec3 eulerDegrees, float seconds);
// Opacity of a sprite, image, text or canvas group. `target` must also be a Component.
TweenHandle Fade(Fadeable& target, float alpha, float seconds);
// Opacity of the first fadeable component of `object`; a warning and a dead handle if none.
TweenHandle Fade(GameObject& object, float alpha, float seconds);
// Shakes away from the start and settles back on it: `strength` is the largest offset,
// `vibrato` the number of swings, `elasticity` (0..1) how far it swings past the start.
TweenHandle PunchScale(GameObject& object, Vec3 strength, float seconds, int vibrato = 10,
                       float elasticity = 1);
TweenHandle PunchPosition(GameObject& object, Vec3 strength, float seconds, int vibrato = 10,
                          float elasticity = 1);
TweenHandle PunchRotation(GameObject& object, Vec3 strengthDegrees, float seconds, int vibrato = 10,
                          float elasticity = 1);
// Any value: dies with `owner`. getter/setter are only called while `owner` is alive.
TweenHandle To(GameObject& owner, std::function<float()> getter, std::function<void(float)> setter,
               float target, float seconds);
TweenHandle To(GameObject& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
               Vec3 target, float seconds);

// Stops every tween of `object` (not of its children); returns how many.
int Kill(GameObject& object, bool complete = false);
[[nodiscard]] bool IsTweening(const GameObject& object);

}  // namespace Tween

}  // namespace engine
