#pragma once
// The hand that comes when a child is stuck. The scene tells it what it waits for now (a tap
// on a point, a drag from one point to another, or a finger circling a point, in world units)
// and tells it of every
// right step and every wrong one; the hand shows the awaited gesture after `idleSeconds` of
// game time without a right step, and at once after a wrong one:
//
//   kit::StuckHand& hand = kit::StuckHand::Create();        // in the scene's builder
//   hand.ExpectDrag(rice.xy(), plate.xy());                  // what is to be done now
//   ...a right step:  hand.Progress();   a wrong one:  hand.Mistake();
//   ...nothing to do (an animation plays, a panel is up):  hand.ExpectNothing();
//
// Calling Expect* again with the same gesture (every frame, say, to follow a moving target)
// only moves the hand; the idle clock keeps counting. The hand has no touch area, so it never
// takes a touch, and it draws on the pointer layer above the scene.
#include <functional>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/PointerAnimation.h"

namespace kit {

class StuckHand : public core::SceneRole<StuckHand> {
  public:
    enum class Gesture { nothing, tap, drag, circle };

    static constexpr float kDefaultIdleSeconds = 4.0f;
    float idleSeconds = kDefaultIdleSeconds;  // game seconds without progress before it shows
    // Counts real seconds instead, for a scene that stands still while it waits for the child
    // (the fruit game freezes until its cannon is held).
    bool realTime = false;
    // Runs each time the hand comes up (e.g. to say the step's voice line again); may be empty.
    std::function<void()> onShown;

    // A tap on `at` is awaited.
    void ExpectTap(engine::Vec2 at);
    // A tap on an object is awaited: an interface widget (a panel's button, which draws above
    // every scene object) gets a hand of its own drawn over the interface, tapping on the
    // widget's centre; any other object a tap on its position.
    void ExpectTapOn(const engine::GameObject& object);
    // A drag from `from` to `to` is awaited.
    void ExpectDrag(engine::Vec2 from, engine::Vec2 to);
    // Turns round `centre` at `radius` are awaited (a crank): the fingertip circles it from
    // `fromDegrees` (90 = straight above it), clockwise unless `clockwise` is false.
    void ExpectCircle(engine::Vec2 centre, float radius, float fromDegrees = 90,
                      bool clockwise = true);
    // Nothing is to be done now: the hand hides and the idle clock stops.
    void ExpectNothing();
    // A right step: the hand hides and the idle clock starts again.
    void Progress();
    // A wrong step: the hand shows at once, or as soon as something is awaited again.
    void Mistake();

    [[nodiscard]] Gesture expected() const { return gesture_; }
    [[nodiscard]] bool isShown() const;
    // Where the fingertip is now (world units): on the tap point, along the drag or the circle.
    // For a widget's tap, the world point under the fingertip through the main camera.
    [[nodiscard]] engine::Vec2 fingertip() const;
    // Game seconds since the last progress while something was awaited.
    [[nodiscard]] float idleTime() const { return idle_; }

    // The scene's hand, made (hidden) when the scene has none.
    static StuckHand& Create();
    void Awake() override;
    void Update() override;

  private:
    void Expect(Gesture gesture, engine::Vec2 from, engine::Vec2 to, bool overInterface = false);
    void ShowOverInterface();
    [[nodiscard]] bool ShownOverInterface() const;
    void Show();
    void Hide();
    void PlaceFingertip(engine::Vec2 at);
    void Orient();
    [[nodiscard]] bool PointsDown() const;
    [[nodiscard]] float SlideSeconds() const;
    [[nodiscard]] engine::Vec2 OnCircle(float turns) const;

    engine::ObjectHandle pose_;  // holds the hand beside its point
    engine::Ref<presentation::PointerAnimation> picture_;
    // The hand over the interface (on a canvas of its own above the panels), made when a
    // widget's tap is first shown; `from_` is then in canvas pixels.
    engine::ObjectHandle interfaceHand_;
    bool overInterface_ = false;
    Gesture gesture_ = Gesture::nothing;
    engine::Vec2 from_{};
    engine::Vec2 to_{};
    float idle_ = 0;
    float radius_ = 0;  // of the circle
    float fromDegrees_ = 90;
    bool clockwise_ = true;
    float slideClock_ = 0;  // seconds into the drag's (or the circle's) loop
    bool mistakePending_ = false;
};

}  // namespace kit
