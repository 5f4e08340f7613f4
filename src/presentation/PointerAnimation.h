#pragma once
// The looping motions of the tutorial pointers' pictures (a tapping finger, a bouncing or
// turning arrow, a nudging hand), played by tweens on game time on this object. Clips are
// known by name, like the clips of an animated figure:
//   "click"      press down and up            "upNdown"   slide along local y and back
//   "Clockwise"  turn clockwise               "nudge"     slide along local -x and back
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace presentation {

class PointerAnimation : public engine::Component {
  public:
    // Starts `clipName` from the rest pose, `times` times (0 = for ever). False for an
    // unknown clip, which leaves the picture at rest.
    bool Play(const std::string& clipName, int times = 0);
    // Ends the motion and puts the picture back at rest.
    void Stop();

    [[nodiscard]] bool isPlaying() const { return tween_.IsActive(); }
    // The clip started last, until Stop or Freeze.
    [[nodiscard]] const std::string& playing() const { return playing_; }

  private:
    void CaptureRest();
    engine::TweenHandle tween_;
    std::string playing_;
    engine::Vec3 restPosition_{};
    engine::Vec3 restScale_{1, 1, 1};
    engine::Vec3 restEuler_{};
    bool restKnown_ = false;
};

}  // namespace presentation
