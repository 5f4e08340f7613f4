/*
 * Runs one food through its phases as a state machine driven by touches and animation ends. A
 * press on the grab object leads from wait to cutting; losing the hold leads back, and reaching
 * the phase's length leads to cutOver. UpdateCutting turns finger travel into progress through
 * FollowFinger, then sets the pose and the bar. PhaseDone starts the closing clip, and
 * FinishedAnimation raises curPhase and prepares the next phase or ends the food. lastCutPos has
 * to be cleared whenever a hold ends, or the jump to the next press would count as travel.
 */
#include "stations/kitchen/cutting/CutFood.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/cutting/CutFoodCharge.h"
#include "stations/kitchen/cutting/CutFoodData.h"
#include "stations/kitchen/cutting/CutPointer.h"

namespace stations::cutting {

namespace {

constexpr const char* kCutEffect = "切";
constexpr float kMaxAngle = 45;  // degrees either side of the unlimited cut's middle
constexpr float kBlendSeconds = 0.12f;

// The zero point doubles as the empty mark, so a real touch at the world origin also reads as
// none; that costs one frame's travel.
bool IsNoPoint(engine::Vec2 p) {
    return std::abs(p.x) < CutFood::kNoPoint && std::abs(p.y) < CutFood::kNoPoint;
}

void SetTouchable(engine::GameObject* object, bool touchable) {
    if (!object) return;
    for (engine::Collider2D* area : object->GetComponents<engine::Collider2D>())
        area->SetEnabled(touchable);
}

}  // namespace

void CutFood::Start() {
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, 0);
}

const CutPhaseData* CutFood::CurrentPhase() const {
    if (curPhase < 0 || curPhase >= static_cast<int>(cutPhaseData.size())) return nullptr;
    return &cutPhaseData[static_cast<std::size_t>(curPhase)];
}

// knifePos is added in world space here but set as a local position in ReadyToCut; the two agree
// only while the tool's parent stands at this object's position without scale or rotation.
engine::Vec2 CutFood::HomePoint() const {
    const CutPhaseData* phase = CurrentPhase();
    return transform().position().xy() + (phase ? phase->knifePos : engine::Vec2{});
}

engine::GameObject* CutFood::GrabObject() const {
    const CutPhaseData* phase = CurrentPhase();
    if (!phase) return nullptr;
    if (phase->cutType == CutType::fromTo) return phase->objWith.get();
    engine::SkeletonAnimation* body = food.get();
    return body ? &body->gameObject() : nullptr;
}

void CutFood::Init() {
    if (cutState != CutState::disable) return;  // the appear animation ends only once
    ReadyToCut();
    if (!Voice.empty()) presentation::VoiceManager::Instance().PlayVoices(Voice);
}

void CutFood::ReadyToCut() {
    const CutPhaseData* phase = CurrentPhase();
    if (!phase) return;
    if (engine::GameObject* previous = objWith.get()) previous->SetActive(false);
    objWith = phase->objWith;
    if (engine::GameObject* knife = objWith.get()) {
        knife->transform().localEulerAngles = phase->knifeAngle;
        knife->transform().localPosition = {phase->knifePos.x, phase->knifePos.y, 0};
        knife->SetActive(true);
        // Only the object to be grabbed keeps its touch areas, so a tool lying over the food
        // cannot take the press meant for the food, nor the other way round.
        SetTouchable(knife, phase->cutType == CutType::fromTo);
    } else {
        engine::LogWarning("cutting: " + gameObject().name() + " phase " +
                           std::to_string(curPhase + 1) + " has no tool");
    }
    if (engine::SkeletonAnimation* body = food.get())
        SetTouchable(&body->gameObject(), phase->cutType == CutType::peel);

    // cutLength is already 0 here, from its initial value or from PhaseDone, so the bar starts the
    // phase at its minimum.
    CutFoodCharge::Instance().SetValue(cutLength, phase->cutLength);
    ShowCutPointer(*phase, HomePoint(), transform().position().xy(), objWith.get());
    lastCutPos = {};
    objTouch = {};
    warnedScrub_ = false;
    cutState = CutState::wait;
}

void CutFood::Update() {
    switch (cutState) {
        case CutState::wait:
            UpdateGrab(CutState::cutting);
            break;
        case CutState::cutOverWait:
            UpdateGrab(CutState::cutOver);
            break;
        case CutState::cutting:
            UpdateCutting();
            break;
        case CutState::cutOver:
            UpdateCutOver();
            break;
        case CutState::finished:
        case CutState::disable:
            break;
    }
}

engine::Vec2 CutFood::ToolPosition() const {
    engine::GameObject* knife = objWith.get();
    return knife ? knife->transform().position().xy() : transform().position().xy();
}

void CutFood::MoveTool(engine::Vec2 world) {
    if (engine::GameObject* knife = objWith.get())
        knife->transform().SetPosition({world.x, world.y, knife->transform().position().z});
}

// Keeps the tool from jumping to the finger. With a touch at (3, 2) and the tool at (1, 5) the
// offset is (2, -3); when the finger moves down to (3, 1), the tool goes to y = 1 + 3 = 4, the
// same one unit down.
void CutFood::RegrabOffset(engine::Vec2 p) {
    disToObjTouch = p - ToolPosition();
}

bool CutFood::PressEnded() const {
    // The finger that holds the knife; a second finger lifting elsewhere lets go of nothing.
    return !core::TouchHeld();
}

// Leaving a waiting state takes a hit equal to a non-null GrabObject, which implies a current
// phase; the cutting and cutOver code relies on this when it dereferences CurrentPhase()
// unchecked.
void CutFood::UpdateGrab(CutState next) {
    engine::GameObject* hit = core::PressedObject();
    if (!hit || hit != GrabObject()) return;
    engine::Log("点中" + hit->name());
    objTouch = hit;
    RegrabOffset(core::TouchWorldPoint());
    cutState = next;
    // The press frame is the drag's first: it adds nothing, and the next frame's move counts.
    if (next == CutState::cutting)
        UpdateCutting();
    else
        UpdateCutOver();
}

// While the finger is still over the grabbed object the hold survives, and only the offset is
// renewed so that the next stroke starts from where the tool stands. Anywhere else the hold ends.
void CutFood::OutOfControl(engine::Vec2 p, CutState dropTo) {
    RegrabOffset(p);
    engine::GameObject* under = core::TouchedObject();
    if (under && under == objTouch.get()) return;
    lastCutPos = {};
    cutState = dropTo;
}

float CutFood::FollowFinger(engine::Vec2 p, engine::Vec2 d, CutState dropTo) {
    const CutPhaseData& phase = *CurrentPhase();
    const engine::Vec2 home = HomePoint();
    const engine::Vec2 knife = ToolPosition();
    // A finger that rests is no stroke against the direction: resting beyond the food while
    // peeling keeps the grab.
    const bool resting = d.x == 0 && d.y == 0;
    switch (phase.cutDirection) {
        case CutDirection::upDown:
            MoveTool({knife.x, p.y - disToObjTouch.y});
            // The tool is not stopped at the range; travel out there just adds nothing. With home
            // at 0 and cutRange 1, a move from 0.9 to 1.1 counts 0, and the move back from 1.1 to
            // 0.8 counts its full 0.3.
            if (std::abs(ToolPosition().y - home.y) >= phase.cutRange) {
                RegrabOffset(p);
                return 0;
            }
            return std::abs(d.y);
        case CutDirection::leftRight:
            MoveTool({p.x - disToObjTouch.x, knife.y});
            if (std::abs(ToolPosition().x - home.x) >= phase.cutRange) {
                RegrabOffset(p);
                return 0;
            }
            return std::abs(d.x);
        case CutDirection::up:
        case CutDirection::down:
            // One-way cuts have no range check. A stroke against the direction leaves the tool
            // where it is and may end the hold; sideways movement alone counts as such a stroke
            // too, since d.y is then 0 but the finger is not resting.
            if (phase.cutDirection == CutDirection::up ? d.y > 0 : d.y < 0) {
                MoveTool({knife.x, p.y - disToObjTouch.y});
                return std::abs(d.y);
            }
            if (!resting) OutOfControl(p, dropTo);
            return 0;
        case CutDirection::left:
        case CutDirection::right:
            if (phase.cutDirection == CutDirection::left ? d.x < 0 : d.x > 0) {
                MoveTool({p.x - disToObjTouch.x, knife.y});
                return std::abs(d.x);
            }
            if (!resting) OutOfControl(p, dropTo);
            return 0;
        case CutDirection::unlimited:
            return 0;
    }
    return 0;
}

void CutFood::Scrub(float seconds) {
    engine::SkeletonAnimation* body = food.get();
    const CutPhaseData& phase = *CurrentPhase();
    if (!body) return;
    if (!body->HasClip(phase.cutAnimationName)) {
        if (!warnedScrub_)
            engine::LogWarning("cutting: " + gameObject().name() + " has no animation \"" +
                               phase.cutAnimationName + "\"");
        warnedScrub_ = true;
        return;
    }
    body->SetPoseAt(phase.cutAnimationName, seconds);
}

void CutFood::UpdateCutting() {
    const CutPhaseData& phase = *CurrentPhase();
    const engine::Vec2 p = core::TouchWorldPoint();
    const engine::Vec2 q = IsNoPoint(lastCutPos) ? p : lastCutPos;
    lastCutPos = p;
    const engine::Vec2 d = p - q;

    cutLength += FollowFinger(p, d, CutState::wait);
    // Capped so that the last stroke cannot scrub past the end of the clip or overfill the bar.
    cutLength = std::min(cutLength, phase.cutLength);

    engine::SkeletonAnimation* body = food.get();
    const float clipSeconds = body ? body->ClipDuration(phase.cutAnimationName) : 0;
    if (phase.cutDirection == CutDirection::unlimited) {
        // The turning cut works only left of home, and the finger's angle picks the pose: from
        // home, (-1, -1) gives 45 degrees and the clip's start, (-1, 0) gives 0 and its middle,
        // (-1, 1) gives -45 and its end. Progress is separate: it sums vertical travel, whichever
        // way the finger turns.
        const engine::Vec2 e = p - HomePoint();
        if (e.x < 0) {
            const float degrees = std::atan(e.y / e.x) * 180.0f / std::numbers::pi_v<float>;
            const float a = std::clamp(degrees, -kMaxAngle, kMaxAngle);
            Scrub(std::abs((a - kMaxAngle) / (2 * kMaxAngle)) * clipSeconds);
            cutLength = std::min(cutLength + std::abs(d.y), phase.cutLength);
        } else {
            OutOfControl(p, CutState::wait);
        }
    } else {
        Scrub(cutLength / phase.cutLength * clipSeconds);
    }

    // Release is handled before the length check, so that a cut completed on the very frame the
    // finger lifts still goes on to cutOver instead of being left in wait.
    if (PressEnded()) {
        lastCutPos = {};
        cutState = CutState::wait;
    }
    // The bar is set before PhaseDone zeroes cutLength, so it stays full while the cut-over
    // animation plays.
    CutFoodCharge::Instance().SetValue(cutLength, phase.cutLength);
    if (cutLength >= phase.cutLength) PhaseDone();
}

void CutFood::PhaseDone() {
    const CutPhaseData& phase = *CurrentPhase();
    engine::Log("切完");
    presentation::TipsDirection::Instance().Close();
    presentation::AudioManager::Instance().PlayEffect(kCutEffect);
    cutLength = 0;
    // Has to be set before FinishedAnimation is called below, which ignores completions in any
    // state but cutOver and cutOverWait.
    cutState = CutState::cutOver;
    engine::SkeletonAnimation* body = food.get();
    if (!body || !body->HasClip(phase.cutOverAnimationName)) {
        // Without its animation the phase would never end: it ends at once.
        engine::LogWarning("cutting: " + gameObject().name() + " has no animation \"" +
                           phase.cutOverAnimationName + "\"");
        FinishedAnimation("complete");
        return;
    }
    engine::Ref<CutFood> self(this);
    completeListener_ = body->onComplete.AddListener(
        [self](const std::string&) {
            if (self) self->FinishedAnimation("complete");
        },
        this);
    // Blended in from the pose the cut left: a turning cut ends wherever the finger was.
    body->FadeIn(phase.cutOverAnimationName, kBlendSeconds, 1);
}

void CutFood::UpdateCutOver() {
    const engine::Vec2 p = core::TouchWorldPoint();
    const engine::Vec2 q = IsNoPoint(lastCutPos) ? p : lastCutPos;
    lastCutPos = p;
    // The returned travel is dropped because the phase is already done; the call only keeps the
    // tool moving with the finger.
    FollowFinger(p, p - q, CutState::cutOverWait);
    if (cutState == CutState::cutOver && PressEnded()) {
        lastCutPos = {};
        cutState = CutState::cutOverWait;
    }
}

void CutFood::FinishedAnimation(const std::string& type) {
    if (type != "complete") return;
    // Letting go does not stop the closing clip, so its completion counts in cutOverWait as well.
    // In other states a completion must not raise curPhase, or a phase would be skipped.
    if (cutState != CutState::cutOver && cutState != CutState::cutOverWait) return;
    engine::Log("完成");
    if (engine::SkeletonAnimation* body = food.get())
        body->onComplete.RemoveListener(completeListener_);
    completeListener_ = 0;
    curPhase += 1;
    if (!_isPlayStepVoice) {
        if (!StepVoice.empty()) presentation::VoiceManager::Instance().PlayVoices(StepVoice);
        _isPlayStepVoice = true;
    }
    const int phases = static_cast<int>(cutPhaseData.size());
    if (curPhase < phases) {
        ReadyToCut();
        return;
    }
    curPhase = phases;
    cutState = CutState::finished;
    objTouch = {};
    if (CutFoodData::Instance().IsTheLast()) {
        // The last food stays on the board while the phase panel comes up.
        CutFoodData::Instance().NextCutPhase();
        return;
    }
    Leave();
}

void CutFood::Leave() {
    if (engine::GameObject* knife = objWith.get()) knife->SetActive(false);
    if (engine::Animator* a = animator.get()) {
        a->SetInteger(kStateParameter, 1);
        return;
    }
    FinishedCut();  // a template without a leave animation goes at once
}

// The pending check lets only the first call through: a repeated leave event before the object is
// gone would advance the station twice and skip a food.
void CutFood::FinishedCut() {
    if (cutState != CutState::finished || gameObject().destroyPending()) return;
    gameObject().Destroy();
    CutFoodData::Instance().NextCutPhase();
}

}  // namespace stations::cutting
