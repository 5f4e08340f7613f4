#include "kit/StuckHand.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "presentation/PointerPicture.h"
#include "presentation/UIBuild.h"

namespace kit {

namespace {
constexpr float kHandSize = presentation::kFingerSize;
// A drag's loop: the finger rests on the start, slides, rests on the end, then starts over.
constexpr float kRestSeconds = 0.35f;
constexpr float kSlideSpeed = 6.0f;  // world units per second
constexpr float kShortestSlideSeconds = 0.6f;
constexpr float kLongestSlideSeconds = 1.4f;
constexpr float kTurnSeconds = 1.6f;  // one round of the circling finger
// Near the bottom of the view a hand hanging below its point would leave the screen: it comes
// from above, pointing down.
constexpr float kRoomBelow = kHandSize * 1.1f;

// The hand over the interface: above every panel, below the caption strip and the loading cover.
constexpr int kInterfaceOrder = 28500;
constexpr float kInterfaceHandPixels = 150;
// Its fingertip (the top of the picture, a little left of centre) on the awaited point.
constexpr engine::Vec2 kInterfaceFingertipOffset{18, -68};

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

StuckHand& StuckHand::Create() {
    if (StuckHand* hand = Find()) return *hand;
    return engine::Engine::Get().world().CreateObject("StuckHand").AddComponent<StuckHand>();
}

void StuckHand::Awake() {
    RegisterInstance();
    // The pose object holds the hand beside its point (below it, or above it near the bottom);
    // the picture under it plays the tap, whose rest is the pose.
    auto& pose = engine::Engine::Get().world().CreateObject("stuckHandPose", &gameObject());
    pose_ = &pose;
    picture_ = &presentation::MakePointerPicture(pose, "stuckHandPicture", "👆", kHandSize);
}

bool StuckHand::isShown() const {
    const presentation::PointerAnimation* picture = picture_.get();
    return (picture && picture->gameObject().activeSelf()) || ShownOverInterface();
}

bool StuckHand::ShownOverInterface() const {
    const engine::GameObject* hand = interfaceHand_.get();
    return hand && hand->activeSelf();
}

engine::Vec2 StuckHand::fingertip() const {
    if (overInterface_) {
        const engine::Camera* camera = engine::Camera::main();
        return camera ? camera->ScreenToWorld(engine::Canvas::CanvasToScreen(from_)) : from_;
    }
    return gameObject().transform().position().xy();
}

void StuckHand::ExpectTap(engine::Vec2 at) {
    Expect(Gesture::tap, at, at);
}

void StuckHand::ExpectTapOn(const engine::GameObject& object) {
    const auto* widget = object.GetComponent<engine::Widget>();
    if (!widget || !widget->canvas()) {
        ExpectTap(object.transform().position().xy());
        return;
    }
    const engine::Vec2 centre = widget->CanvasMatrix().Apply(widget->rectCentre());
    Expect(Gesture::tap, centre, centre, true);
}

void StuckHand::ExpectDrag(engine::Vec2 from, engine::Vec2 to) {
    Expect(Gesture::drag, from, to);
}

void StuckHand::ExpectCircle(engine::Vec2 centre, float radius, float fromDegrees, bool clockwise) {
    radius_ = radius;
    fromDegrees_ = fromDegrees;
    clockwise_ = clockwise;
    Expect(Gesture::circle, centre, centre);
}

engine::Vec2 StuckHand::OnCircle(float turns) const {
    constexpr float kTwoPi = 6.28318531f;
    const float angle = fromDegrees_ * kTwoPi / 360 + (clockwise_ ? -1.0f : 1.0f) * kTwoPi * turns;
    return from_ + engine::Vec2{std::cos(angle), std::sin(angle)} * radius_;
}

void StuckHand::ExpectNothing() {
    gesture_ = Gesture::nothing;
    idle_ = 0;
    Hide();
}

void StuckHand::Expect(Gesture gesture, engine::Vec2 from, engine::Vec2 to, bool overInterface) {
    if (gesture != gesture_ || overInterface != overInterface_) {
        // A new kind of step: its clock starts now (a mistake not yet shown still shows).
        idle_ = 0;
        Hide();
    }
    gesture_ = gesture;
    overInterface_ = overInterface;
    from_ = from;
    to_ = to;
    if (!isShown()) return;
    if (overInterface_) {
        if (engine::GameObject* hand = interfaceHand_.get())
            hand->transform().localPosition = {from_ + kInterfaceFingertipOffset, 0};
        return;
    }
    Orient();
    if (gesture_ == Gesture::tap) PlaceFingertip(from_);
}

void StuckHand::Progress() {
    idle_ = 0;
    mistakePending_ = false;
    Hide();
}

void StuckHand::Mistake() {
    mistakePending_ = true;
    if (gesture_ != Gesture::nothing && !isShown()) Show();
}

bool StuckHand::PointsDown() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const float bottom = camera->transform().position().y - camera->halfHeight();
    const float lowest = std::min(from_.y, to_.y) - (gesture_ == Gesture::circle ? radius_ : 0);
    return lowest - bottom < kRoomBelow;
}

void StuckHand::PlaceFingertip(engine::Vec2 at) {
    gameObject().transform().SetPosition({at.x, at.y, 0});
}

void StuckHand::Orient() {
    const bool down = PointsDown();
    if (auto* sprite = picture_->gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetGlyph(down ? "👇" : "👆");
    const engine::Vec3 below = presentation::FingertipBelow(kHandSize);
    if (engine::GameObject* pose = pose_.get())
        pose->transform().localPosition = down ? engine::Vec3{below.x, -below.y, 0} : below;
}

void StuckHand::ShowOverInterface() {
    engine::GameObject* hand = interfaceHand_.get();
    if (!hand) {
        auto& canvas =
            presentation::ui::MakeCanvas("stuckHandCanvas", kInterfaceOrder, &gameObject());
        hand = &presentation::ui::MakeGlyph("stuckHandOverInterface", canvas,
                                            {kInterfaceHandPixels, kInterfaceHandPixels}, {}, "👆")
                    .gameObject();
        interfaceHand_ = hand;
    }
    hand->transform().localPosition = {from_ + kInterfaceFingertipOffset, 0};
    hand->transform().localScale = {1, 1, 1};
    hand->SetActive(true);
    engine::Tween::Scale(*hand, 0.85f, 0.35f).SetLoops(-1, engine::LoopType::Yoyo);
}

void StuckHand::Show() {
    if (overInterface_) {
        mistakePending_ = false;
        ShowOverInterface();
        if (onShown) onShown();
        return;
    }
    if (!picture_) return;  // its picture was taken away with the scene
    presentation::PointerAnimation& picture = *picture_;
    picture.Stop();
    Orient();
    slideClock_ = 0;
    mistakePending_ = false;
    PlaceFingertip(gesture_ == Gesture::circle ? OnCircle(0) : from_);
    picture.gameObject().SetActive(true);
    // A tap is shown by tapping; a drag and a circle by the finger's travel (Update).
    if (gesture_ == Gesture::tap) picture.Play("click", 0);
    if (onShown) onShown();
}

void StuckHand::Hide() {
    if (engine::GameObject* hand = interfaceHand_.get(); hand && hand->activeSelf()) {
        engine::Tween::Kill(*hand);
        hand->SetActive(false);
    }
    presentation::PointerAnimation* picture = picture_.get();
    if (!picture || !picture->gameObject().activeSelf()) return;
    picture->Stop();
    picture->gameObject().SetActive(false);
}

float StuckHand::SlideSeconds() const {
    return std::clamp(engine::Vec2::Distance(from_, to_) / kSlideSpeed, kShortestSlideSeconds,
                      kLongestSlideSeconds);
}

void StuckHand::Update() {
    if (gesture_ == Gesture::nothing) return;
    const engine::Clock& clock = engine::Engine::Get().clock();
    const float dt = realTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (!isShown()) {
        idle_ += dt;
        if (mistakePending_ || idle_ >= idleSeconds) Show();
        return;
    }
    if (gesture_ == Gesture::circle) {
        slideClock_ = std::fmod(slideClock_ + dt, kTurnSeconds);
        PlaceFingertip(OnCircle(slideClock_ / kTurnSeconds));
        return;
    }
    if (gesture_ != Gesture::drag) return;
    const float slide = SlideSeconds();
    const float loop = kRestSeconds + slide + kRestSeconds;
    slideClock_ += dt;
    while (slideClock_ >= loop) slideClock_ -= loop;
    const float t = std::clamp((slideClock_ - kRestSeconds) / slide, 0.0f, 1.0f);
    PlaceFingertip(from_ + (to_ - from_) * Smooth(t));
}

}  // namespace kit
