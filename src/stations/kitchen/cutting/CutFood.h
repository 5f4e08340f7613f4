#pragma once
// One food item on the board, cut phase by phase. In each phase its tool is shown at the
// phase's place and angle with a direction pointer; the player grabs the knife (or, peeling,
// the food) and strokes along the allowed direction. The finger's travel along it is summed,
// shown on the progress bar and scrubs the food's cutting animation, so the food is seen to
// be cut while the finger moves. At the phase's length the food plays its cut-over animation;
// then the next phase, the leave animation or the end of the station follows.
//
// Where this differs from a plain reading of the cutting rules, it is so that nothing jumps
// under a small finger and nothing is lost: the tool follows the finger's travel from where
// the tool stands (also when the food was grabbed, and on every new grab); a finger that rests
// is no stroke against the direction (resting beyond the food while peeling keeps the grab);
// and a stroke the wrong way after the cut (cutOver) only lets go of the knife, without
// starting the finished phase again.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "stations/kitchen/cutting/CutPhaseData.h"

namespace stations::cutting {

class CutFood : public engine::Component {
  public:
    enum class CutState {
        wait = 0,
        cutting = 1,
        cutOver = 2,
        finished = 3,
        disable = 4,
        cutOverWait = 5,
    };

    // The "state" parameter of the animator: 0 appear, 1 leave.
    static constexpr const char* kStateParameter = "state";
    // lastCutPos this close to (0, 0) means "no previous touch point": the next frame of a
    // drag then adds nothing.
    static constexpr float kNoPoint = 1e-5f;

    // Template data.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkeletonAnimation> food;
    std::vector<CutPhaseData> cutPhaseData;
    std::string Voice;
    std::string StepVoice;

    int curPhase = 0;
    float cutLength = 0;
    engine::Vec2 disToObjTouch{};  // touch point minus the tool's position (see above)
    engine::Vec2 lastCutPos{};
    engine::ObjectHandle objTouch;
    engine::ObjectHandle objWith;
    CutState cutState = CutState::disable;
    bool _isPlayStepVoice = false;

    void Start() override;
    void Update() override;

    // The appear animation has ended: the first phase is prepared.
    void Init();
    // Shows the tool, bar and pointer of phase curPhase; state wait.
    void ReadyToCut();
    // The leave animation has ended: the station goes on, this food goes.
    void FinishedCut();
    // The listener of the skeleton's completion while a cut-over animation plays.
    void FinishedAnimation(const std::string& type);

    // The phase under way; null once every phase is done.
    [[nodiscard]] const CutPhaseData* CurrentPhase() const;
    // H: where the current phase's knife is at home, in the world.
    [[nodiscard]] engine::Vec2 HomePoint() const;
    // The object the player must press in the current phase (knife or food); null when none.
    [[nodiscard]] engine::GameObject* GrabObject() const;

  private:
    void UpdateGrab(CutState next);
    void UpdateCutting();
    void UpdateCutOver();
    // Moves the tool by the stroke from q to p as the phase's direction allows; returns the
    // travel that counts. A stroke the wrong way runs the out-of-control check, which may
    // let go to `dropTo`.
    float FollowFinger(engine::Vec2 p, engine::Vec2 d, CutState dropTo);
    void OutOfControl(engine::Vec2 p, CutState dropTo);
    void RegrabOffset(engine::Vec2 p);
    void Scrub(float seconds);
    void PhaseDone();
    void Leave();
    [[nodiscard]] engine::Vec2 ToolPosition() const;
    void MoveTool(engine::Vec2 world);
    [[nodiscard]] bool PressEnded() const;

    int completeListener_ = 0;
    bool warnedScrub_ = false;
};

}  // namespace stations::cutting
