#include "stations/sushi/mixer/Mincer.h"

#include <cmath>
#include <sstream>

#include "core/TouchProbe.h"
#include "engine/Log.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/VoiceManager.h"

namespace stations::mixer {

namespace {

constexpr engine::Color kMarkLit = engine::Color::Hex(0xFFD23F);
constexpr engine::Vec2 kTurnHintFromHub{2.1f, 0.5f};  // right of the crank's circle

std::string Point(engine::Vec2 p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

}  // namespace

void Mincer::Start() {
    if (engine::SkeletonAnimation* bone = mincerBone.get())
        bone->onComplete.AddListener([this](const std::string& clip) { FinishedAnimation(clip); },
                                     this);
    Play(mixer::kIdle2Clip, 0);
}

void Mincer::Play(const char* clip, int times) {
    curAnimationState = clip;
    if (engine::SkeletonAnimation* bone = mincerBone.get()) bone->PlayAnimation(clip, times);
}

void Mincer::LidOn() {
    if (engine::GameObject* contents = objContents.get()) contents->SetActive(true);
    Play(mixer::kLidOnClip, 1);
    mincerState = MincerState::lidOn;
}

void Mincer::FinishedAnimation(const std::string& clip) {
    if (clip == mixer::kLidOnClip && mincerState == MincerState::lidOn) Mixing();
}

void Mincer::Mixing() {
    curAnimationState = mixer::kCrankClip;
    if (engine::SkeletonAnimation* bone = mincerBone.get()) bone->SetPoseAt(mixer::kCrankClip, 0);
    mincerState = MincerState::mixing;
    ShowTurnHint();
    ExpectTurns();
    presentation::VoiceManager::Instance().PlayVoices("顺着箭头转动把手");
}

void Mincer::ShowTurnHint() {
    // Beside the crank's circle, not on the hub, so that the hint never hides what it asks
    // the child to turn.
    if (const engine::GameObject* hub = objCrankHub.get())
        presentation::TipsDirection::Create().Show(
            hub->transform().position().xy() + kTurnHintFromHub,
            presentation::TipsDirectionType::rotate);
}

void Mincer::ExpectTurns() const {
    // Stuck, the child sees a finger take the knob where it stands and circle the hub.
    if (const engine::GameObject* hub = objCrankHub.get())
        kit::StuckHand::Create().ExpectCircle(hub->transform().position().xy(), rotateRadius,
                                              -90 - angleMove);
}

void Mincer::Update() {
    if (mincerState == MincerState::mixing) UpdateMixing();
}

float Mincer::FingerAngle(engine::Vec2 point, engine::Vec2 centre) {
    const engine::Vec2 v = point - centre;
    const float length = v.Length();
    // A finger on the centre has no direction. The 0 returned counts as neither side in
    // UpdateMixing, so such a frame adds no travel.
    if (length <= 1e-6f) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. acos covers
    // only 0 to 180, so the sign of v.y picks the half.
    const float degrees = std::acos(engine::Clamp(v.x / length, -1, 1)) * engine::kRadToDeg;
    return v.y < 0 ? -degrees : degrees;
}

void Mincer::HoldCrank() {
    // The crank's angle is mapped to clip time: at angleMove 90 the pose is a quarter of the way
    // through the clip.
    if (engine::SkeletonAnimation* bone = mincerBone.get())
        bone->SetPoseAt(mixer::kCrankClip, angleMove / 360 * bone->ClipDuration(mixer::kCrankClip));
}

void Mincer::UpdateMixing() {
    const engine::Vec2 touch = core::TouchWorldPoint();
    if (core::TouchPressed()) {
        pressed_ = true;
        curAnimationState = mixer::kCrankClip;
        HoldCrank();
        // The finger circles the crank's hub, the centre the child sees, wherever it landed: a
        // centre taken from the press point lay up to two units off the hub when the press
        // missed the knob, and circling the hub then hardly turned the crank. The crank keeps
        // its own angle; only the finger's travel from here on turns it.
        if (const engine::GameObject* hub = objCrankHub.get()) {
            rotatePos = hub->transform().position().xy();
            lastAngle = FingerAngle(touch, rotatePos);
        } else {
            lastAngle = -90 - angleMove;
            if (lastAngle < -180) lastAngle += 360;
            const float r = lastAngle * engine::kDegToRad;
            rotatePos = touch - engine::Vec2{std::cos(r), std::sin(r)} * rotateRadius;
        }
        engine::Log("当前角度为:" + std::to_string(lastAngle));
        engine::Log("手指位置:" + Point(touch) + "旋转中心为" + Point(rotatePos));
        presentation::TipsDirection::Create().Close();
        return;
    }
    if (!core::TouchHeld()) {
        if (pressed_) {
            ShowTurnHint();
            ExpectTurns();
        }
        pressed_ = false;
        return;
    }
    if (!pressed_) return;
    const float a = FingerAngle(touch, rotatePos);
    const bool sameSide = (lastAngle > 0 && a > 0) || (lastAngle < 0 && a < 0);
    if (sameSide && a < lastAngle) {
        angleMove += lastAngle - a;
        if (angleMove >= 360) {
            angleMove = std::fmod(angleMove, 360.0f);
            --roundCount;
            ++turns_;
            if (turns_ <= static_cast<int>(turnMarks.size()))
                if (engine::SpriteRenderer* mark =
                        turnMarks[static_cast<std::size_t>(turns_ - 1)].get())
                    mark->color = kMarkLit;
            presentation::AudioManager::Instance().PlayEffect("Click");
        }
        HoldCrank();
        kit::StuckHand::Create().Progress();
        if (roundCount <= 0) {
            lastAngle = a;
            Play(mixer::kIdleClip, 0);
            mincerState = MincerState::idle;
            pressed_ = false;
            presentation::TipsDirection::Create().Close();
            kit::StuckHand::Create().ExpectNothing();
            kit::Station::Instance().Complete();
            return;
        }
    }
    lastAngle = a;
}

}  // namespace stations::mixer
