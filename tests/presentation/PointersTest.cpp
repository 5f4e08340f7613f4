/*
 * Checks the pointers that show a child where to tap, swipe or look: the tapping finger, the
 * direction pointer, the spotlight and the pulsing hand, and then which hands count as visible in
 * a drawn frame. The pointers are made hidden or idle, shown at a world point, and stepped by
 * whole frames, so positions can be worked out from the frame count at 60 frames a second. The
 * last test reads the draw list instead of the objects' own flags, because a hand can be active
 * and still be invisible.
 */
#include "PresentationFixture.h"
#include "engine/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/LightPos.h"
#include "presentation/PointerLayers.h"
#include "presentation/PulsingHand.h"
#include "presentation/ShownPointers.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"

namespace {

using namespace presentation;

class PointersTest : public PresentationTest {};

TEST_F(PointersTest, FingerShowsTapsMovesAndCloses) {
    TipsFinger& finger = TipsFinger::Create();
    finger.Close();  // hidden: nothing
    EXPECT_FALSE(finger.isShown());

    finger.Show(engine::Vec3{2, 1, 5});
    EXPECT_TRUE(finger.isShown());
    // The z of 5 is dropped: pointers stay on the plane z = 0 whatever depth the target has.
    EXPECT_EQ(finger.gameObject().transform().position(), (engine::Vec3{2, 1, 0}));
    EXPECT_EQ(finger.boneFinger->playing(), "click");
    Frames(10);
    // Ten frames in, the clip has moved the finger off its starting pose. No frame runs before the
    // comparison below, so an equal position means that the second Show left the clip alone.
    const engine::Vec3 midTap = finger.boneFinger->transform().localPosition;

    // Shown again elsewhere: it moves, the tap goes on where it was.
    finger.Show(engine::Vec2{-3, 0});
    EXPECT_EQ(finger.gameObject().transform().position(), (engine::Vec3{-3, 0, 0}));
    EXPECT_EQ(finger.boneFinger->transform().localPosition, midTap);
    EXPECT_TRUE(finger.boneFinger->isPlaying());

    finger.Close();
    EXPECT_FALSE(finger.isShown());
    EXPECT_FALSE(finger.boneFinger->isPlaying());
}

TEST_F(PointersTest, DirectionPointerShowsEachGesture) {
    struct Case {
        TipsDirectionType type;
        bool arrows;  // false: the hand
        float degrees;
        const char* clip;
    };
    // One clip serves several gestures by turning the object. The arrows' "upNdown" turned by 90
    // degrees becomes left and right. The hand points left at 0, so -90 turns it clockwise to
    // point up, 90 points it down and 180 points it right.
    const Case cases[] = {
        {TipsDirectionType::upDown, true, 0, "upNdown"},
        {TipsDirectionType::leftRight, true, 90, "upNdown"},
        {TipsDirectionType::rotate, true, 0, "Clockwise"},
        {TipsDirectionType::up, false, -90, "nudge"},
        {TipsDirectionType::down, false, 90, "nudge"},
        {TipsDirectionType::left, false, 0, "nudge"},
        {TipsDirectionType::right, false, 180, "nudge"},
    };
    TipsDirection& tips = TipsDirection::Create();
    for (const Case& c : cases) {
        tips.Show({1, 2}, c.type);
        EXPECT_EQ(tips.type, c.type);
        EXPECT_EQ(tips.arrowsShown(), c.arrows) << static_cast<int>(c.type);
        EXPECT_EQ(tips.handShown(), !c.arrows) << static_cast<int>(c.type);
        EXPECT_NEAR(tips.gameObject().transform().localEulerAngles.z, c.degrees, 1e-4f);
        // Arrows and hand have separate players, so the clip is read from whichever one the case
        // shows.
        EXPECT_EQ((c.arrows ? tips.boneTips : tips.animator)->playing(), c.clip);
        EXPECT_EQ(tips.gameObject().transform().position(), (engine::Vec3{1, 2, 0}));
        // The hand turned half round is mirrored back so that it does not stand on its head.
        if (!c.arrows) {
            EXPECT_EQ(tips.animator->gameObject().GetComponent<engine::SpriteRenderer>()->flipY,
                      c.degrees == 180)
                << static_cast<int>(c.type);
        }
        // Leaves the clip part-way, so the next case has to switch from a running gesture.
        Frames(3);
    }

    // `free` changes nothing.
    tips.Show({5, 5}, TipsDirectionType::free);
    // Type and place are still those of the last case in the table, right at (1, 2).
    EXPECT_EQ(tips.type, TipsDirectionType::right);
    EXPECT_EQ(tips.gameObject().transform().position(), (engine::Vec3{1, 2, 0}));

    tips.Close();
    EXPECT_FALSE(tips.arrowsShown() || tips.handShown());
    // Closing a pointer that is already hidden must be accepted.
    tips.Close();
}

TEST_F(PointersTest, SlidingHandReturnsToItsStartWhenItArrives) {
    TipsDirection& tips = TipsDirection::Create();
    // With two points the hand slides from the first to the second without a clip, and the type
    // reads `free`, the value that the one-point Show ignores.
    tips.Show({0, 0}, {3, 0});
    EXPECT_EQ(tips.type, TipsDirectionType::free);
    EXPECT_TRUE(tips.handShown());
    EXPECT_FALSE(tips.animator->isPlaying());
    // 18 frames are 0.3 s, which at 5 units per second gives 1.5 units, half of the way.
    Frames(18);
    EXPECT_NEAR(tips.gameObject().transform().position().x, 1.5f, 1e-3f);
    Frames(18);  // 0.6 s at 5 units per second
    EXPECT_NEAR(tips.gameObject().transform().position().x, 3.0f, 1e-3f);
    // The frame after arrival only puts the hand back at its start. The next 6 frames, 0.1 s, then
    // move it 0.5 units, so the slide repeats.
    Frames(1);
    EXPECT_EQ(tips.gameObject().transform().position(), (engine::Vec3{0, 0, 0}));
    Frames(6);
    EXPECT_NEAR(tips.gameObject().transform().position().x, 0.5f, 1e-3f);
}

TEST_F(PointersTest, SpotlightKeepsItsSpotInTheMaskOffset) {
    LightPos& light = LightPos::Create();
    SpotlightOverlay& overlay = *light.spriteRenderer;
    EXPECT_EQ(overlay.maskOffset, (engine::Vec2{2, 2}));
    EXPECT_FALSE(light.isShown());
    light.Close();

    light.Show(engine::Vec2{3, -1.5f});
    EXPECT_TRUE(light.isShown());
    const float w = overlay.textureWidthPixels, h = overlay.textureHeightPixels;
    // The spot is kept as a shift of the mask texture: 100 pixels per unit, divided by the texture
    // size, with the sign reversed. A texture 1920 pixels wide would give -300 / 1920 = -0.15625
    // for x = 3. SpotPosition must turn the shift back into the same world point.
    EXPECT_FLOAT_EQ(overlay.maskOffset.x, -100.0f * 3 / w);
    EXPECT_FLOAT_EQ(overlay.maskOffset.y, -100.0f * -1.5f / h);
    EXPECT_NEAR(overlay.SpotPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(overlay.SpotPosition().y, -1.5f, 1e-4f);
    EXPECT_FALSE(overlay.IsDark({3, -1.5f}));
    EXPECT_TRUE(overlay.IsDark({-3, 1}));

    light.Close();
    EXPECT_FALSE(light.isShown());
}

TEST_F(PointersTest, PulsingHandComesBackOnlyAfterIdleTime) {
    PulsingHand& hand = PulsingHand::Create({0, 0});
    EXPECT_EQ(PulsingHand::Instance(), &hand);
    hand._waittime = 1.0f;
    hand.OnTipsPlay();
    // Stops the test here on null, since the lines below dereference the hand.
    ASSERT_NE(hand.hand(), nullptr);
    EXPECT_TRUE(hand.hand()->activeSelf());
    Frames(20);
    EXPECT_NE(hand.hand()->transform().localScale.x, 0.7f);  // pulsing

    auto press = [&] {
        // A fixed screen point, not aimed at the hand: any press counts as activity.
        eng().input().InjectDown({100, 100});
        Frames(1);
        eng().input().InjectUp({100, 100});
        Frames(1);
    };
    press();
    EXPECT_FALSE(hand.hand()->activeSelf());
    // Presses closer together than the idle time keep it away.
    for (int i = 0; i < 4; ++i) {
        // Each gap is about 0.7 s, under the 1 s wait, but the four together come to nearly 3 s. A
        // count that presses did not restart would have brought the hand back.
        Seconds(0.7);
        press();
        EXPECT_FALSE(hand.hand()->activeSelf());
    }
    // A stopped clock does not count as idle time.
    eng().clock().SetTimeScale(0);
    Seconds(3);
    EXPECT_FALSE(hand.hand()->activeSelf());
    eng().clock().SetTimeScale(1);
    // Just over the 1 s wait, counted in running game time.
    Seconds(1.05);
    EXPECT_TRUE(hand.hand()->activeSelf());
}

TEST_F(PointersTest, OnlyAHandASeeingChildWouldSeeCountsAsShown) {
    engine::CreateMainCamera(engine::kWhite);
    TipsFinger& finger = TipsFinger::Create();
    auto& sprite = *finger.boneFinger->gameObject().GetComponent<engine::SpriteRenderer>();
    // Builds a new draw list at each call without running a frame, so a change to the sprite or
    // panel shows at once and the clip does not move in between.
    auto shown = [&] {
        engine::DrawList frame;
        eng().BuildDrawList(frame);
        return ShownHands(frame);
    };
    EXPECT_TRUE(shown().empty()) << "made hidden";
    finger.Show(engine::Vec2{0, 0});
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].glyph, "👆");
    // The centre of the picture, hanging below the point at the middle of the 1920 x 1080 view.
    EXPECT_NEAR(shown()[0].screen.x, 960, 40);
    // Screen y grows downwards, so a picture below the middle has y above 540.
    EXPECT_GT(shown()[0].screen.y, 540);

    sprite.SetAlpha(0.1f);
    EXPECT_TRUE(shown().empty()) << "faded out";
    sprite.SetAlpha(1);
    finger.Show(engine::Vec2{40, 0});
    EXPECT_TRUE(shown().empty()) << "off screen";
    finger.Show(engine::Vec2{0, 0});
    // Scaled on the finger's root object, so the size that counts has to include the parent's
    // scale, not just the sprite's own.
    finger.gameObject().transform().localScale = {0.01f, 0.01f, 1};
    EXPECT_TRUE(shown().empty()) << "shrunk to nothing";
    finger.gameObject().transform().localScale = {1, 1, 1};
    sprite.SetGlyph("✋");
    EXPECT_TRUE(shown().empty()) << "an open hand points at nothing";
    sprite.SetGlyph("👇");
    EXPECT_EQ(shown().size(), 1u);

    // A panel drawn over it hides it; a dimming veil does not.
    auto& panel = world().CreateObject("panel").AddComponent<engine::SpriteRenderer>();
    panel.size = {30, 20};
    // One layer above the pointers, so the panel is drawn over the finger; at 30 by 20 units it
    // covers it completely. From here on only its alpha decides: 0.5 leaves the hand counted, 1
    // hides it.
    panel.sortingLayer = kPointerLayer + 1;
    panel.color = {0, 0, 0, 0.5f};
    EXPECT_EQ(shown().size(), 1u) << "under a veil";
    panel.color.a = 1;
    EXPECT_TRUE(shown().empty()) << "under a panel";
}

}  // namespace
