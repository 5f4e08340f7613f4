/*
 * Runs the noodle machine bowl by bowl: a strand grows, a touch release cuts it once it is long
 * enough, and the cut portion flies to the current bowl. Update acts on cutNoodleState, while
 * timed sequences and the end of the cut clip make the changes between its steps. A round goes
 * making, waitToCut, cutting, cutOff, then making again. objNoodle holds first the strand and then
 * the portion, and curPhase picks the bowl; after the last bowl the station is completed.
 */
#include "stations/kitchen/noodlemachine/CutNoodle.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/Sequence.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "kit/Station.h"
#include "presentation/AudioManager.h"
#include "presentation/ShownObjects.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"

namespace stations::noodlemachine {

// The end of the cut clip, reported through this listener, is what carries a round on from
// waitToCut. The Ref lets the listener do nothing if this component is gone before the machine.
void CutNoodle::Start() {
    if (engine::SkeletonAnimation* machine = machineSkeleton.get()) {
        engine::Ref<CutNoodle> self(this);
        machine->onComplete.AddListener([self](const std::string& clip) {
            if (self) self->FinishedAnimation("complete", clip);
        });
    }
    OpenMachine(kFirstStrandDelaySeconds);
}

// The state is left alone during the wait, so a release in that time still counts as too early.
// The strand is made before the state changes, so UpdateMaking finds one on its first frame.
void CutNoodle::OpenMachine(float seconds) {
    engine::Ref<CutNoodle> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (!self) return;
        self->CreateNoodle();
        self->Making();
    }));
}

void CutNoodle::CreateNoodle() {
    if (prefNoodle) objNoodle = &prefNoodle();
}

void CutNoodle::Making() {
    if (engine::SkeletonAnimation* machine = machineSkeleton.get())
        machine->PlayAnimation(kMakeClip, 0);
    cutNoodleState = CutNoodleState::making;
}

// The state stays waitToCut until the delay is over, which keeps the portion still and ignores
// touches. The animator is switched off first, since a clip that drives the transform would fight
// the scale and position UpdateCutting sets.
void CutNoodle::MoveToContainer(float seconds) {
    engine::Ref<CutNoodle> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (!self) return;
        if (engine::GameObject* portion = self->objNoodle.get())
            if (auto* animator = portion->GetComponent<engine::Animator>())
                animator->SetEnabled(false);
        self->cutNoodleState = CutNoodleState::cutting;
    }));
}

void CutNoodle::Update() {
    switch (cutNoodleState) {
        case CutNoodleState::making:
            UpdateMaking();
            break;
        case CutNoodleState::cutting:
            UpdateCutting();
            break;
        case CutNoodleState::wait:
        // The state also stays cutOff after the last bowl, which is why done() is asked before a
        // release is answered.
        case CutNoodleState::cutOff:
            // No strand yet: the next one is about to come out.
            if (!done() && core::TouchReleased()) TooEarly();
            break;
        // Releases are ignored here, so one strand cannot be cut twice while the cut clip plays.
        case CutNoodleState::waitToCut:
            break;
    }
}

void CutNoodle::UpdateMaking() {
    engine::GameObject* strand = objNoodle.get();
    if (!strand) return;
    engine::Vec3& scale = strand->transform().localScale;
    // Growth follows frame time, not frame count, and has no upper bound: the strand lengthens
    // until it is cut. A scale of exactly kCutScale is still too short.
    scale.x += engine::Engine::Get().clock().deltaTime() * kGrowPerSecond;
    if (scale.x <= kCutScale) {
        if (core::TouchReleased()) TooEarly();
        return;
    }
    presentation::TipsFinger& finger = presentation::TipsFinger::Create();
    if (!finger.isShown())
        if (engine::GameObject* outlet = objParent.get())
            finger.Show(outlet->transform().position());
    if (!core::TouchReleased()) return;
    presentation::AudioManager::Instance().PlayEffect("通用动作2");
    if (engine::SkeletonAnimation* machine = machineSkeleton.get()) {
        // The changed speed applies to the whole machine, so FinishedAnimation sets it back to 1
        // before the next strand.
        machine->timeScale = kCutSpeed;
        machine->PlayAnimation(kCutClip, 1);
    }
    cutNoodleState = CutNoodleState::waitToCut;
    // Drops the pending timer and hides the cue at once, so a hint from an earlier release does
    // not linger over a good cut.
    hideCue_.Stop();
    presentation::SetShown(objWaitCue, false);
}

void CutNoodle::TooEarly() {
    const double now = engine::Engine::Get().clock().time();
    // The voice is held to once per kWaitVoiceSeconds, while the cue below answers every early
    // release.
    if (now - waitVoiceAt_ >= kWaitVoiceSeconds) {
        waitVoiceAt_ = now;
        presentation::VoiceManager::Instance().PlayVoices(std::string(kWaitVoice));
    }
    engine::GameObject* cue = objWaitCue.get();
    if (!cue) return;
    if (!cue->activeSelf()) {
        presentation::SetShown(objWaitCue, true);
        cue->transform().localScale = {1, 1, 1};
        engine::Tween::PunchScale(*cue, {0.3f, 0.3f, 0}, 0.3f);
    }
    // Each early release restarts the countdown, so the cue goes kWaitCueSeconds after the last
    // one, not the first.
    hideCue_.Stop();
    engine::ObjectHandle handle = objWaitCue;
    hideCue_ = gameObject().StartSequence(engine::Sequence().Wait(kWaitCueSeconds).Do([handle] {
        presentation::SetShown(handle, false);
    }));
}

void CutNoodle::FinishedAnimation(const std::string& type, const std::string& animationName) {
    // Other clips of the machine report their end here too, and must not end the round.
    if (type != "complete" || animationName != kCutClip) return;
    if (engine::GameObject* strand = objNoodle.get()) strand->Destroy();
    objNoodle = engine::ObjectHandle{};
    engine::GameObject* outlet = objParent.get();
    if (prefCutNoodle) {
        engine::GameObject& portion = prefCutNoodle();
        portion.SetParent(outlet, false);
        portion.transform().localPosition = {};
        if (auto* animator = portion.GetComponent<engine::Animator>())
            animator->SetInteger(kStateParameter, 0);
        objNoodle = &portion;
    }
    // The full flight distance is measured before the portion leaves, because UpdateCutting
    // divides by it to size the portion.
    if (engine::GameObject* bowl = Bowl(curPhase); bowl && outlet)
        originDis = bowl->transform().position().xy() - outlet->transform().position().xy();
    if (engine::SkeletonAnimation* machine = machineSkeleton.get()) machine->timeScale = 1;
    MoveToContainer(kFlyDelaySeconds);
    presentation::TipsFinger::Create().Close();
}

void CutNoodle::UpdateCutting() {
    engine::GameObject* portion = objNoodle.get();
    engine::GameObject* bowl = Bowl(curPhase);
    if (!portion || !bowl) return;
    engine::Transform& t = portion->transform();
    const engine::Vec2 target = bowl->transform().position().xy();
    const float left = engine::Vec2::Distance(target, t.position().xy());
    const float whole = originDis.Length();
    // r falls from 1 at the outlet to 0 at the bowl, and s blends from full size to kBowlScale
    // with it. If kBowlScale were 0.6, halfway would give 0.5 + 0.5 * 0.6 = 0.8. A zero distance
    // takes the bowl size at once.
    const float r = whole > 0 ? left / whole : 0;
    const float s = r + (1 - r) * kBowlScale;
    t.localScale = {s, s, s};
    if (!engine::StepToward(t, target, kFlySpeed)) return;
    // s was worked out before the last step, so the exact final size is set on arrival.
    t.localScale = {kBowlScale, kBowlScale, kBowlScale};
    cutNoodleState = CutNoodleState::cutOff;
    // Raised only after landing, so the bowl stays the same for the whole flight. With three bowls
    // the third landing makes it 3, and the station completes.
    ++curPhase;
    // The portion stays in its bowl; the next strand is a new object.
    objNoodle = engine::ObjectHandle{};
    if (curPhase < static_cast<int>(objContainers.size())) {
        OpenMachine(kNextStrandDelaySeconds);
        return;
    }
    engine::Log("完成");
    kit::Station::Instance().Complete();
}

// Gives null for an index outside the list as well as for an empty handle, so callers test the
// result.
engine::GameObject* CutNoodle::Bowl(int index) const {
    if (index < 0 || index >= static_cast<int>(objContainers.size())) return nullptr;
    return objContainers[static_cast<std::size_t>(index)].get();
}

}  // namespace stations::noodlemachine
