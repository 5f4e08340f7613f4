/*
 * Plays one named motion at a time on its object through a single tween. Play records the rest
 * pose before the first motion, then ends the running tween and restores that pose before it
 * starts another, so offsets never add up. Stop goes back to the same pose without starting
 * anything.
 */
#include "presentation/PointerAnimation.h"

#include "engine/GameObject.h"

namespace presentation {

namespace {
constexpr float kTapDepth = 0.25f;   // world units
constexpr float kTapSeconds = 0.3f;  // half a tap
constexpr float kBounceReach = 0.4f;
constexpr float kBounceSeconds = 0.5f;
constexpr float kSpinSeconds = 1.2f;  // one turn
constexpr float kNudgeReach = 0.4f;
constexpr float kNudgeSeconds = 0.4f;

// A yoyo loop covers one direction, so there and back takes two: 3 taps become 6 loops. Zero or
// less becomes -1, which repeats without end.
int YoyoLoops(int times) {
    return times <= 0 ? -1 : 2 * times;
}
}  // namespace

void PointerAnimation::CaptureRest() {
    // The pose the picture was given by its builder, taken before the first motion.
    if (restKnown_) return;
    // Taken once; a later capture could catch the picture in mid-motion and make the shifted pose
    // its rest.
    const engine::Transform& t = transform();
    restPosition_ = t.localPosition;
    restScale_ = t.localScale;
    restEuler_ = t.localEulerAngles;
    restKnown_ = true;
}

bool PointerAnimation::Play(const std::string& clipName, int times) {
    CaptureRest();
    // Ended before the pose is restored, so that the old tween cannot move the picture away again.
    tween_.Kill();
    engine::Transform& t = transform();
    t.localPosition = restPosition_;
    t.localScale = restScale_;
    t.localEulerAngles = restEuler_;
    engine::GameObject& object = gameObject();
    if (clipName == "click") {
        tween_ = engine::Tween::MoveLocal(object, restPosition_ + engine::Vec3{0, -kTapDepth, 0},
                                          kTapSeconds)
                     .SetEase(engine::Ease::InOutQuad)
                     .SetLoops(YoyoLoops(times), engine::LoopType::Yoyo);
    } else if (clipName == "upNdown") {
        tween_ = engine::Tween::MoveLocal(object, restPosition_ + engine::Vec3{0, kBounceReach, 0},
                                          kBounceSeconds)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(YoyoLoops(times), engine::LoopType::Yoyo);
    } else if (clipName == "Clockwise") {
        // One loop is a whole turn, so `times` is not doubled. Constant speed and a restart after
        // 360 degrees make the turns join without a visible jump.
        tween_ =
            engine::Tween::RotateLocal(object, restEuler_ + engine::Vec3{0, 0, -360}, kSpinSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(times <= 0 ? -1 : times, engine::LoopType::Restart);
    } else if (clipName == "nudge") {
        tween_ = engine::Tween::MoveLocal(object, restPosition_ + engine::Vec3{-kNudgeReach, 0, 0},
                                          kNudgeSeconds)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(YoyoLoops(times), engine::LoopType::Yoyo);
    } else {
        playing_.clear();
        return false;
    }
    playing_ = clipName;
    return true;
}

void PointerAnimation::Stop() {
    tween_.Kill();
    playing_.clear();
    // Before any Play the rest fields hold just their defaults, which would throw the picture to
    // its parent's origin.
    if (!restKnown_) return;
    engine::Transform& t = transform();
    t.localPosition = restPosition_;
    t.localScale = restScale_;
    t.localEulerAngles = restEuler_;
}

}  // namespace presentation
