// The hand that comes when a child is stuck: after the idle time or a mistake, on the awaited
// gesture, never in the way of a touch.
#include "kit/StuckHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/TouchProbe.h"
#include "engine/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "kit/bot/ScreenPoint.h"
#include "presentation/UIBuild.h"
#include "support/EngineFixture.h"

namespace {

using kit::StuckHand;

class StuckHandTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera_ = &engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF));
        hand_ = &StuckHand::Create();
    }
    // Game seconds at 60 frames a second.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    [[nodiscard]] std::string Glyph() const {
        return hand_->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)->glyph;
    }

    engine::Camera* camera_ = nullptr;
    StuckHand* hand_ = nullptr;
};

TEST_F(StuckHandTest, ComesAfterTheIdleTimeAndGoesWithProgress) {
    EXPECT_EQ(&StuckHand::Create(), hand_);  // one per scene
    hand_->ExpectTap({2, 1});
    Run(StuckHand::kDefaultIdleSeconds - 0.5f);
    EXPECT_FALSE(hand_->isShown());
    // Asked again for the same gesture (a scene may say so every frame): the clock goes on.
    hand_->ExpectTap({2.5f, 1});
    Run(0.6f);
    ASSERT_TRUE(hand_->isShown());
    EXPECT_EQ(hand_->fingertip(), (engine::Vec2{2.5f, 1}));

    hand_->Progress();
    EXPECT_FALSE(hand_->isShown());
    Run(StuckHand::kDefaultIdleSeconds - 0.5f);
    EXPECT_FALSE(hand_->isShown());

    // Paused game time does not count; nothing awaited never shows it.
    eng().clock().SetTimeScale(0);
    Run(5);
    EXPECT_FALSE(hand_->isShown());
    eng().clock().SetTimeScale(1);
    hand_->ExpectNothing();
    Run(10);
    EXPECT_FALSE(hand_->isShown());
}

TEST_F(StuckHandTest, AMistakeShowsItAtOnceOrWhenTheNextStepIsAwaited) {
    hand_->ExpectDrag({-3, 0}, {3, 0});
    Run(1);
    hand_->Mistake();
    EXPECT_TRUE(hand_->isShown());
    hand_->Progress();

    // The piece flies back after a wrong drop: nothing to do meanwhile, then the hand at once.
    hand_->ExpectNothing();
    hand_->Mistake();
    EXPECT_FALSE(hand_->isShown());
    Run(1);
    hand_->ExpectTap({0, 0});
    Frames(1);
    EXPECT_TRUE(hand_->isShown());

    // Another kind of step starts its own clock.
    hand_->ExpectDrag({0, 0}, {1, 1});
    EXPECT_FALSE(hand_->isShown());
    Run(1);
    EXPECT_FALSE(hand_->isShown());
}

TEST_F(StuckHandTest, DragAndCircleHandsTravelTheirWayOverAndOver) {
    hand_->idleSeconds = 0.5f;
    hand_->ExpectDrag({-3, 1}, {3, 1});
    Run(0.5f);
    ASSERT_TRUE(hand_->isShown());
    float leftmost = 10, rightmost = -10;
    bool cameBack = false;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        const engine::Vec2 tip = hand_->fingertip();
        EXPECT_NEAR(tip.y, 1, 1e-4f);
        if (rightmost > 2.9f && tip.x < -2.9f) cameBack = true;
        leftmost = std::min(leftmost, tip.x);
        rightmost = std::max(rightmost, tip.x);
    }
    EXPECT_NEAR(leftmost, -3, 1e-3f);
    EXPECT_NEAR(rightmost, 3, 1e-3f);
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(Glyph(), "👆");

    // A crank: the fingertip goes round the centre, clockwise from the top.
    hand_->ExpectCircle({1, 1}, 2);
    hand_->Mistake();
    ASSERT_TRUE(hand_->isShown());
    EXPECT_NEAR(hand_->fingertip().x, 1, 1e-4f);
    EXPECT_NEAR(hand_->fingertip().y, 3, 1e-4f);
    Frames(12);  // a fraction of a turn later it is right of the top, as clockwise goes
    EXPECT_GT(hand_->fingertip().x, 1.5f);
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        EXPECT_NEAR(engine::Vec2::Distance(hand_->fingertip(), {1, 1}), 2, 1e-3f);
    }

    // Near the bottom of the view the hand comes from above, pointing down.
    const float bottom = -camera_->halfHeight();
    hand_->ExpectTap({0, bottom + 0.5f});
    hand_->Mistake();
    EXPECT_EQ(Glyph(), "👇");
    const engine::GameObject* picture =
        &hand_->gameObject().GetComponentInChildren<engine::SpriteRenderer>()->gameObject();
    EXPECT_GT(picture->transform().position().y, bottom + 0.5f);
}

TEST_F(StuckHandTest, ATouchOnTheHandReachesWhatLiesUnderIt) {
    auto& rice = world().CreateObject("rice");
    rice.AddComponent<engine::BoxCollider2D>().size = {3, 3};
    hand_->ExpectTap({0, 0});
    hand_->Mistake();
    ASSERT_TRUE(hand_->isShown());
    // Press on the hand's picture, just below the point.
    const engine::Vec2 screen = camera_->WorldToScreen({0.1f, -0.6f});
    eng().input().InjectDown(screen);
    Frames(1);
    EXPECT_EQ(core::PressedObject(), &rice);
    eng().input().InjectUp(screen);
    Frames(1);
    EXPECT_EQ(core::ReleasedObject(), &rice);
}

TEST_F(StuckHandTest, APanelsButtonGetsAHandDrawnOverTheInterfaceOnItsCentre) {
    auto& panel = presentation::ui::MakeCanvas("panel", 100);
    auto& button = presentation::ui::MakeWidget("level1", panel, {300, 200}, {-400, 150});
    Frames(1);
    hand_->ExpectTapOn(button);
    Run(StuckHand::kDefaultIdleSeconds + 0.2f);
    ASSERT_TRUE(hand_->isShown());
    // No scene sprite (which the panel would cover) but a picture on a canvas above the panel.
    EXPECT_FALSE(hand_->gameObject().GetComponentInChildren<engine::SpriteRenderer>());
    const engine::Canvas* over = nullptr;
    for (engine::Canvas* c : world().FindAllOfType<engine::Canvas>())
        if (c->gameObject().name() == "stuckHandCanvas") over = c;
    ASSERT_NE(over, nullptr);
    EXPECT_GT(over->sortingOrder, 100);
    // The fingertip is on the button's centre.
    const engine::Vec2 centre = *bot::TouchPoint(button);
    const engine::Vec2 tip = camera_->WorldToScreen(hand_->fingertip());
    EXPECT_NEAR(tip.x, centre.x, 1.0f);
    EXPECT_NEAR(tip.y, centre.y, 1.0f);

    hand_->Progress();
    EXPECT_FALSE(hand_->isShown());
    // Back to a scene point: the scene's own picture again.
    hand_->ExpectTap({1, 1});
    hand_->Mistake();
    ASSERT_TRUE(hand_->isShown());
    EXPECT_TRUE(hand_->gameObject().GetComponentInChildren<engine::SpriteRenderer>());
}

}  // namespace
