// Sprites, lines and particles as they reach the frame's draw list.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SpriteDrawTest : public EngineTest {
  protected:
    // Creates an object with just a SpriteRenderer; callers reach the object through gameObject().
    SpriteRenderer& Sprite(const std::string& name, GameObject* parent = nullptr) {
        return world().CreateObject(name, parent).AddComponent<SpriteRenderer>();
    }
    // Collects one frame's items in drawing order. They are copied because the list they are read
    // from ends with this function.
    std::vector<DrawItem> Frame() {
        DrawList list;
        eng().BuildDrawList(list);
        std::vector<DrawItem> out;
        for (const DrawItem* i : list.Sorted()) out.push_back(*i);
        return out;
    }
};

TEST_F(SpriteDrawTest, FollowsTheHierarchyAndHidesWhatIsInactive) {
    auto& parentSprite = Sprite("盘子");
    GameObject& parent = parentSprite.gameObject();
    parent.transform().localPosition = {2, 1, 0};
    parent.transform().localScale = {2, 2, 1};
    parent.transform().localEulerAngles = {0, 0, 90};
    auto& child = Sprite("寿司", &parent);
    child.transform().localPosition = {1, 0, 0};
    child.size = {0.5f, 0.25f};
    child.color = Color::Hex(0xFF0000, 0.5f);
    EXPECT_NE(eng().FindSystem<SpriteSystem>(), nullptr);

    auto items = Frame();
    ASSERT_EQ(items.size(), 2u);
    // Both sprites have the same layer and order, and the child comes second.
    const DrawItem& c = items[1];
    // Rotated 90 degrees and doubled: the child's local (1, 0) lands 2 units above the parent.
    EXPECT_NEAR(c.transform.tx, 2.0f, 1e-5f);
    EXPECT_NEAR(c.transform.ty, 3.0f, 1e-5f);
    // The child's own x axis is turned and doubled too: one unit along it goes 2 units up.
    EXPECT_NEAR(c.transform.Apply({1, 0}).y - c.transform.ty, 2.0f, 1e-5f);
    // The size stays as set on the sprite; the parent's scale of 2 is carried by the transform
    // alone.
    EXPECT_EQ(c.size, Vec2(0.5f, 0.25f));
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
    EXPECT_EQ(c.space, DrawSpace::World);

    child.SetEnabled(false);
    EXPECT_EQ(Frame().size(), 1u);
    child.SetEnabled(true);
    // A fully transparent sprite is left out of the list instead of being drawn invisibly.
    child.SetAlpha(0);
    EXPECT_EQ(Frame().size(), 1u);
    child.SetAlpha(1);
    // The child is enabled and opaque again here, so only the inactive parent can be hiding it.
    parent.SetActive(false);
    EXPECT_TRUE(Frame().empty());
}

// Layer decides first, so "top" is drawn last despite its order of -3. Within a layer the lower
// order goes first. The three sprites with order 5 go from far to near: z = 2, 0, -1.
TEST_F(SpriteDrawTest, DrawsByLayerThenOrderThenDistance) {
    auto& back = Sprite("back");
    back.sortingLayer = 0;
    back.sortingOrder = 5;
    auto& top = Sprite("top");
    top.sortingLayer = 1;
    top.sortingOrder = -3;
    auto& near = Sprite("near");
    near.sortingOrder = 5;
    near.transform().localPosition = {0, 0, -1};
    auto& far = Sprite("far");
    far.sortingOrder = 5;
    far.transform().localPosition = {0, 0, 2};
    auto& low = Sprite("low");
    low.sortingOrder = 0;
    // The text serves as a label, so each draw item can be traced back to its sprite.
    for (auto* s : {&back, &top, &near, &far, &low}) s->SetText(s->gameObject().name());

    std::vector<std::string> order;
    for (const auto& i : Frame()) order.push_back(i.text);
    EXPECT_EQ(order, (std::vector<std::string>{"low", "far", "back", "near", "top"}));
}

TEST_F(SpriteDrawTest, FlipsAndNegativeScaleMirror) {
    // `a` and `d` are the expected x and y factors of the item's transform; without rotation the
    // sign alone shows the mirroring.
    struct Case {
        bool flipX, flipY;
        Vec3 scale;
        float a, d;
    };
    // In the last case the flip and the negative scale cancel out: -1 times -1 gives 1.
    const Case cases[] = {
        {false, false, {1, 1, 1}, 1, 1}, {true, false, {1, 1, 1}, -1, 1},
        {false, true, {1, 1, 1}, 1, -1}, {false, false, {-1, 1, 1}, -1, 1},
        {true, false, {-1, 1, 1}, 1, 1},
    };
    for (const Case& k : cases) {
        // Removes the sprite of the previous case, or the frame would hold more than one item.
        world().Clear();
        auto& s = Sprite("鱼");
        s.SetGlyph("🐟");
        s.flipX = k.flipX;
        s.flipY = k.flipY;
        s.transform().localScale = k.scale;
        auto items = Frame();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].kind, DrawKind::Glyph);
        EXPECT_EQ(items[0].text, "🐟");
        EXPECT_FLOAT_EQ(items[0].transform.a, k.a);
        EXPECT_FLOAT_EQ(items[0].transform.d, k.d);
    }
}

TEST_F(SpriteDrawTest, LinesInWorldOrLocalUnits) {
    GameObject& rod = world().CreateObject("鱼竿");
    rod.transform().localPosition = {3, 0, 0};
    auto& line = rod.AddComponent<LineRenderer>();
    // Fixes the number of points first; SetPosition does not add any, so index 7 leaves the line
    // at two points.
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {1, 1, 0});
    line.SetPosition(7, {9, 9, 0});  // ignored
    line.width = 0.1f;
    auto items = Frame();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawKind::Polyline);
    EXPECT_EQ(items[0].points.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].transform.tx, 0.0f);  // world points ignore the object
    EXPECT_FLOAT_EQ(items[0].lineWidth, 0.1f);
    line.useWorldSpace = false;
    // In local units the points stay as they are and the item takes the object's position, x = 3.
    EXPECT_FLOAT_EQ(Frame()[0].transform.tx, 3.0f);
}

TEST_F(SpriteDrawTest, RenderTargetSpritesCarryTheirPicture) {
    auto target = std::make_shared<RenderTarget>(64, 64, Vec2{0, 0}, Vec2{2, 2});
    auto& s = Sprite("米饭");
    s.SetRenderTarget(target);
    DrawList list;
    // Built by hand and not with Frame(), because the lookup below needs the list itself.
    eng().BuildDrawList(list);
    ASSERT_EQ(list.items().size(), 1u);
    // The item carries only the target's id; the list is what turns the id back into the target.
    EXPECT_EQ(list.items()[0].renderTarget, target->id());
    EXPECT_EQ(list.FindRenderTarget(target->id()), target.get());
    list.Clear();
    // Clearing forgets the target even though the test and the sprite still hold it, so an id is
    // only good for the list it was collected in.
    EXPECT_EQ(list.FindRenderTarget(target->id()), nullptr);
}

// Only the latest stamps are kept while the total goes on counting. The first kept index is the
// total minus the number kept, so a reader can tell which stamps have dropped out.
TEST(RenderTargetTest, KeepsABoundedNumberOfStampsUntilCleared) {
    RenderTarget target(128, 128, {0, 0}, {4, 4});
    for (int i = 0; i < 3000; ++i) target.Paint(DrawItem{});
    EXPECT_EQ(target.stampCount(), RenderTarget::kMaxKeptStamps);
    EXPECT_EQ(target.paintedCount(), 3000u);
    EXPECT_EQ(target.firstKeptIndex(), 3000u - RenderTarget::kMaxKeptStamps);
    const auto generation = target.clearGeneration();
    target.Clear();
    EXPECT_EQ(target.stampCount(), 0u);
    EXPECT_EQ(target.paintedCount(), 0u);
    // The counts restart at 0, so the changed generation is what tells a cleared target from one
    // that was never painted.
    EXPECT_NE(target.clearGeneration(), generation);
    // The view's corners land on the picture's corners.
    const Affine2D m = target.ViewToPixels();
    // The view is centred on (0, 0) and 4 units wide, so it runs from -2 to 2 at 128 / 4 = 32
    // pixels per unit. y is turned over: the upper left view corner becomes pixel (0, 0).
    EXPECT_NEAR(m.Apply({-2, 2}).x, 0, 1e-4f);
    EXPECT_NEAR(m.Apply({-2, 2}).y, 0, 1e-4f);
    EXPECT_NEAR(m.Apply({2, -2}).x, 128, 1e-4f);
    EXPECT_NEAR(m.Apply({2, -2}).y, 128, 1e-4f);
    // A target may keep more (or fewer) of its latest stamps.
    RenderTarget big(128, 128, {0, 0}, {4, 4}, 5000);
    for (int i = 0; i < 3000; ++i) big.Paint(DrawItem{});
    EXPECT_EQ(big.stampCount(), 3000u);
}

TEST_F(SpriteDrawTest, ParticlesAgeOnGameTimeAndFinishHeadless) {
    GameObject& o = world().CreateObject("烟花");
    auto& burst = o.AddComponent<ParticleBurst>();
    burst.count = 12;
    burst.lifetime = 0.5f;
    burst.gravity = 9.8f;
    Frames(1);
    // The whole count appears at once, before any further frame runs, and each particle becomes
    // one draw item.
    burst.Play();
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_EQ(burst.aliveCount(), 12u);
    EXPECT_EQ(Frame().size(), 12u);

    eng().clock().SetTimeScale(0);
    // Four lifetimes pass here, so particles ageing on unscaled time would all be gone.
    Seconds(2);
    EXPECT_EQ(burst.aliveCount(), 12u);  // a paused game holds its particles
    eng().clock().SetTimeScale(1);
    // Longer than the lifetime of 0.5 seconds, so the whole burst has aged out.
    Seconds(0.6);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_TRUE(Frame().empty());

    burst.ratePerSecond = 60;
    // Without an initial burst, all particles come from the rate: 60 * 0.25 = 15. None has reached
    // its lifetime yet, and the limit of 10 leaves room for rounding in the steps.
    burst.count = 0;
    burst.Play();
    Seconds(0.25);
    EXPECT_GT(burst.aliveCount(), 10u);
    burst.Stop();
    // Outlasts even a particle emitted just before the stop.
    Seconds(0.6);
    EXPECT_FALSE(burst.isPlaying());
}

}  // namespace
