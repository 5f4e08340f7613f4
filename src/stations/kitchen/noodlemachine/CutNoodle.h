#pragma once
// The noodle machine station's controller. The machine presses out a strand that grows by
// itself; once it is longer than kCutScale a tap anywhere cuts it (the cut runs six times as
// fast as normal); half a second after the cut the portion flies from the outlet into the next
// bowl, shrinking to a fifth of its size, and the next strand starts half a second after it
// has landed. After the last bowl the station is complete. A tap that comes before a strand is
// long enough is answered: an hourglass pops up over the outlet and a voice says to wait for
// the noodles to grow (not more often than every kWaitVoiceSeconds).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/anim/SkeletonAnimation.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace stations::noodlemachine {

class CutNoodle : public engine::Component {
  public:
    enum class CutNoodleState { wait = 0, making = 1, cutOff = 2, cutting = 3, waitToCut = 4 };

    static constexpr const char* kMakeClip = "makenoodle";
    static constexpr const char* kCutClip = "cut";
    static constexpr const char* kStateParameter = "state";  // of the cut portion's animator
    // The strand's scale x grows this much a second: from its start it is long enough in
    // about a second, so a child is never left waiting for it (the flight and the next strand
    // included, under 3 s from one cut to the next).
    static constexpr float kGrowPerSecond = 1.0f;
    static constexpr float kCutScale = 1.5f;   // longer than this it can be cut
    static constexpr float kCutSpeed = 6;      // the cut's animation speed
    static constexpr float kFlySpeed = 30;     // world units per second
    static constexpr float kBowlScale = 0.2f;  // the portion's size in its bowl
    static constexpr float kFirstStrandDelaySeconds = 0.5f;
    static constexpr float kNextStrandDelaySeconds = 0.5f;
    static constexpr float kFlyDelaySeconds = 0.5f;  // after the cut
    static constexpr const char* kWaitVoice = "面条还在长，长长了再点";
    static constexpr float kWaitVoiceSeconds = 3;   // the wait line is not said more often
    static constexpr float kWaitCueSeconds = 1.2f;  // the hourglass shows this long

    // Scene data.
    presentation::ObjectTemplate prefNoodle;     // the growing strand
    presentation::ObjectTemplate prefCutNoodle;  // the cut portion (an Animator with "state")
    engine::Ref<engine::SkeletonAnimation> machineSkeleton;
    engine::ObjectHandle objParent;                   // the outlet
    std::vector<engine::ObjectHandle> objContainers;  // the bowls, filled in order
    engine::ObjectHandle objWaitCue;                  // the hourglass, hidden until needed

    int curPhase = 0;
    engine::Vec2 originDis{};
    engine::ObjectHandle objNoodle;
    CutNoodleState cutNoodleState = CutNoodleState::wait;

    void Start() override;
    void Update() override;

    void OpenMachine(float seconds);
    void CreateNoodle();
    void Making();
    void MoveToContainer(float seconds);
    // Listener of the machine's animation events; only the completion of "cut" counts.
    void FinishedAnimation(const std::string& type, const std::string& animationName);

    // A tap while no strand can be cut yet: the hourglass and (now and then) the wait line.
    void TooEarly();

  private:
    void UpdateMaking();
    void UpdateCutting();
    [[nodiscard]] engine::GameObject* Bowl(int index) const;
    [[nodiscard]] bool done() const { return curPhase >= static_cast<int>(objContainers.size()); }
    double waitVoiceAt_ = -1e9;  // game time the wait line was last said
    engine::SequenceHandle hideCue_;
};

}  // namespace stations::noodlemachine
