#pragma once
// One shell piece of the crab. Each press that begins on it plays its next peeling step
// ("PeelOff" + its tag + "_Step1" .. "_Step3"); after the third it is off: the manager hears
// of it and the piece ignores further taps.
#include "engine/Component.h"
#include "engine/anim/SkeletonAnimation.h"

namespace stations::crabpeeling {

class Crab : public engine::Component {
  public:
    static constexpr const char* kIdleClip = "Idle";
    static constexpr float kFadeSeconds = 0.1f;  // blend from the previous step
    static constexpr float kDoneSoundDelaySeconds = 0.5f;

    engine::Ref<engine::SkeletonAnimation> crabAnimation;
    int touchNum = 0;
    bool finished = false;

    void Start() override;
    void Update() override;

    // Fades in `animName`, played once, from the pose the piece is in.
    void PlayAnimation(const std::string& animName);
    // The name of peeling step `step` (1 .. 3) of a piece tagged `tag`.
    [[nodiscard]] static std::string StepName(const std::string& tag, int step);

  private:
    void Peel();
};

}  // namespace stations::crabpeeling
