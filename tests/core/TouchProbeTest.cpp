// What a touch means for the scene: the object pressed, and the object under a finger that is
// held and dragged; a widget that holds the touch keeps it from the scene.
#include <gtest/gtest.h>

#include "core/TouchProbe.h"
#include "engine/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

namespace {

class TouchProbeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& camera = world().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        knife = &world().CreateObject("刀");
        knife->AddComponent<engine::BoxCollider2D>().size = {2, 2};  // around the origin
    }
    static engine::Vec2 Screen(engine::Vec2 world) {
        return engine::Camera::main()->WorldToScreen(world);
    }
    engine::GameObject* knife = nullptr;
};

TEST_F(TouchProbeTest, TheObjectUnderAHeldTouchFollowsTheFinger) {
    EXPECT_EQ(core::TouchedObject(), nullptr);  // no touch
    eng().input().InjectDown(Screen({0.5f, 0}));
    Frames(1);
    EXPECT_EQ(core::PressedObject(), knife);
    EXPECT_EQ(core::TouchedObject(), knife);
    eng().input().InjectMove(Screen({0.8f, 0.5f}));
    Frames(1);
    EXPECT_EQ(core::PressedObject(), nullptr);  // only in the frame it went down
    EXPECT_EQ(core::TouchedObject(), knife);
    eng().input().InjectMove(Screen({3, 0}));
    Frames(1);
    EXPECT_EQ(core::TouchedObject(), nullptr);  // dragged off it
    eng().input().InjectUp(Screen({3, 0}));
    Frames(1);
    EXPECT_EQ(core::TouchedObject(), nullptr);
}

TEST_F(TouchProbeTest, ATouchAWidgetHoldsIsNotTheScenes) {
    auto& canvas = world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button = world().CreateObject("按钮", &canvas);
    button.AddComponent<engine::Image>();
    button.GetComponent<engine::Widget>()->sizePixels = {400, 400};  // over the knife
    eng().input().InjectDown(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(core::PressedObject(), nullptr);
    eng().input().InjectMove(Screen({0.2f, 0}));
    Frames(1);
    EXPECT_EQ(core::TouchedObject(), nullptr);
}

}  // namespace
