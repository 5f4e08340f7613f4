// Where the bot's finger lands: world and widget points through the main camera, as it
// stands after moving and zooming.
#include <gtest/gtest.h>

#include "kit/bot/ScreenPoint.h"
#include "engine/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

namespace {

class ScreenPointTest : public EngineTest {
  protected:
    engine::Camera& MakeCamera(engine::Vec3 position, float size) {
        auto& object = world().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.transform().localPosition = position;
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = size;
        return camera;
    }
};

TEST_F(ScreenPointTest, WorldRoundTripThroughAMovedAndZoomedCamera) {
    EXPECT_FALSE(bot::WorldToScreen({1, 1}));  // no camera yet: nothing to aim through
    MakeCamera({12.5f, -1, -10}, 4);
    for (const engine::Vec2 world :
         {engine::Vec2{12.5f, -1}, engine::Vec2{5, 2.3f}, engine::Vec2{19.6f, -4.9f}}) {
        const auto screen = bot::WorldToScreen(world);
        ASSERT_TRUE(screen);
        const auto back = bot::ScreenToWorld(*screen);
        EXPECT_NEAR(back->x, world.x, 1e-4);
        EXPECT_NEAR(back->y, world.y, 1e-4);
    }
    const auto centre = bot::WorldToScreen({12.5f, -1});
    EXPECT_NEAR(centre->x, 960, 1e-3);
    EXPECT_NEAR(centre->y, 540, 1e-3);
    // y up in the world is up on the screen (smaller pixel y).
    EXPECT_LT(bot::WorldToScreen({12.5f, 1})->y, 540);
}

TEST_F(ScreenPointTest, TouchPointHitsTheObjectItNames) {
    MakeCamera({3, 0, -10}, 5.4f);
    // A scene object whose touch area is shifted off its position.
    auto& seat = world().CreateObject("Seat");
    seat.transform().localPosition = {5, 0.3f, 0};
    auto& area = seat.AddComponent<engine::BoxCollider2D>();
    area.size = {1.0f, 0.6f};
    area.offset = {0, -1.2f};
    // A widget with its pivot in a corner, inside a moved parent.
    auto& canvasObject = world().CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& panel = world().CreateObject("Panel", &canvasObject);
    panel.AddComponent<engine::Widget>();
    panel.transform().localPosition = {-300, 200, 0};
    auto& button = world().CreateObject("Button", &panel);
    auto& widget = button.AddComponent<engine::Widget>();
    button.AddComponent<engine::Image>();
    widget.sizePixels = {120, 80};
    widget.pivot = {0, 1};
    Frames(1);

    const auto seatPoint = bot::TouchPoint(seat);
    ASSERT_TRUE(seatPoint);
    const engine::RaycastHit2D hit = engine::PhysicsSystem::Get().RaycastFromScreen(*seatPoint);
    EXPECT_EQ(hit.gameObject(), &seat);

    const auto buttonPoint = bot::TouchPoint(button);
    ASSERT_TRUE(buttonPoint);
    EXPECT_TRUE(widget.ContainsScreenPoint(*buttonPoint));
    EXPECT_NEAR(buttonPoint->x, 960 - 300 + 60, 1e-3);
    EXPECT_NEAR(buttonPoint->y, 540 - 200 + 40, 1e-3);
}

}  // namespace
