// OnMouseDown / Drag / Up on world colliders from injected pointer events.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;
using physics_test::Box;
using physics_test::EventLog;

namespace {

// Stands in for the interface layer: takes every press while `taking` is set.
class WidgetStandIn : public EngineSystem {
  public:
    bool taking = false;
    [[nodiscard]] int order() const override { return 0; }
    void PreUpdate() override {
        // Only the press is consumed. The release needs no handling here, since an object that got
        // no MouseDown gets no MouseUp either.
        if (taking && Engine::Get().input().GetPointerDown())
            Engine::Get().input().ConsumeByWidget();
    }
};

class PhysicsMouseTest : public EngineTest {
  protected:
    // The base fixture is set up first because world() is used right after it. Clicks are turned
    // into world points through the camera tagged MainCamera, so every test here needs one.
    void SetUp() override {
        EngineTest::SetUp();
        auto& cam = world().CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
    }
    // World (x, y) to screen pixels with the camera at the origin.
    static Vec2 Screen(float x, float y) { return {960 + 100 * x, 540 - 100 * y}; }
};

TEST_F(PhysicsMouseTest, DownDragUpGoToThePressedObject) {
    auto& customer = Box(world(), "Customer", {2, 1}, {2, 2});
    auto& log = customer.AddComponent<EventLog>();
    auto& other = Box(world(), "Other", {-5, 0});
    auto& otherLog = other.AddComponent<EventLog>();

    // World (2.5, 1.5) is pixel (1210, 390). The customer covers x 1 to 3 and y 0 to 2, so the
    // press lands on it away from its centre.
    eng().input().InjectDown(Screen(2.5f, 1.5f));
    Frames(1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"MouseDown"});
    eng().input().InjectMove(Screen(-5, 0));  // dragged over another object
    // Each frame with the pointer held gives one MouseDrag, even the second one, in which the
    // pointer did not move. The frame of the press itself gave only MouseDown.
    Frames(2);
    eng().input().InjectUp(Screen(-5, 0));
    Frames(2);
    // The release happens over Other, yet MouseUp goes to the object where the press began.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"MouseDown", "MouseDrag", "MouseDrag", "MouseUp"}));
    EXPECT_TRUE(otherLog.lines.empty());

    // A tap on empty space reaches nobody.
    eng().input().InjectDown(Screen(8, 4));
    Frames(1);
    eng().input().InjectUp(Screen(8, 4));
    Frames(1);
    // Still the four lines from the first gesture.
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST_F(PhysicsMouseTest, APressTakenByAWidgetNeverReachesTheScene) {
    auto& customer = Box(world(), "Customer", {0, 0}, {2, 2});
    auto& log = customer.AddComponent<EventLog>();
    eng().System<WidgetStandIn>().taking = true;
    eng().input().InjectDown(Screen(0, 0));
    Frames(2);
    eng().input().InjectUp(Screen(0, 0));
    Frames(1);
    EXPECT_TRUE(log.lines.empty());
}

// The hand has the collider but no body of its own, so its shape belongs to the figure's body. The
// press is delivered to the figure alone, not to both objects.
TEST_F(PhysicsMouseTest, APressOnAPartOfABodyGoesToTheBodysObject) {
    auto& figure = world().CreateObject("Figure");
    figure.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& figureLog = figure.AddComponent<EventLog>();
    auto& hand = Box(world(), "Hand", {0, 0});
    hand.SetParent(&figure, false);
    auto& handLog = hand.AddComponent<EventLog>();
    eng().input().InjectDown(Screen(0, 0));
    Frames(1);
    eng().input().InjectUp(Screen(0, 0));
    Frames(1);
    // No MouseDrag in between: the release comes in the frame right after the press.
    EXPECT_EQ(figureLog.lines, (std::vector<std::string>{"MouseDown", "MouseUp"}));
    EXPECT_TRUE(handLog.lines.empty());
}

// Destroys its own object when pressed.
class Popper : public Component {
  public:
    void OnMouseDown() override { gameObject().Destroy(); }
};

TEST_F(PhysicsMouseTest, AnObjectGoneBeforeTheReleaseGetsNoMoreCalls) {
    auto& bubble = Box(world(), "Bubble", {0, 0});
    bubble.AddComponent<Popper>();
    eng().input().InjectDown(Screen(0, 0));
    // The object goes away inside its own MouseDown callback, so the second frame runs with the
    // pointer still held and the pressed object gone.
    Frames(2);
    EXPECT_EQ(world().Find("Bubble"), nullptr);
    eng().input().InjectUp(Screen(0, 0));
    Frames(2);  // nothing to call, nothing dangling
}

}  // namespace
