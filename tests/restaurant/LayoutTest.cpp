// No interface element of the restaurant hides another: the pause button, the coin counter and
// the fish bowl button stay clear of each other, of the room's sign and of its wall decorations
// wherever the camera is, of the open menu book and of the phase panel. Rectangles are in
// pixels of the design view; the window shows that view letter-boxed at any size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "restaurant/RestaurantCamera.h"
#include "restaurant/RestaurantFixture.h"

namespace {

using kit::GameManager;

struct Box {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    void Add(engine::Vec2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    [[nodiscard]] bool Overlaps(const Box& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.name << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

Box FromCorners(const std::string& name, const engine::Vec2 (&corners)[4]) {
    Box box{name, corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vec2& c : corners) box.Add(c);
    return box;
}

// The rectangle of an interface widget on the screen.
Box WidgetBox(const engine::GameObject& object) {
    const auto* widget = object.GetComponent<engine::Widget>();
    EXPECT_NE(widget, nullptr) << object.name();
    if (!widget) return {object.name()};
    const engine::Affine2D m = widget->CanvasMatrix();
    const engine::Vec2 a = widget->rectMin(), b = a + widget->sizePixels;
    const engine::Vec2 corners[4] = {engine::Canvas::CanvasToScreen(m.Apply(a)),
                                     engine::Canvas::CanvasToScreen(m.Apply({b.x, a.y})),
                                     engine::Canvas::CanvasToScreen(m.Apply(b)),
                                     engine::Canvas::CanvasToScreen(m.Apply({a.x, b.y}))};
    return FromCorners(object.name(), corners);
}

// The box a picture of the scene is drawn in, on the screen through the main camera.
Box SpriteBox(const engine::SpriteRenderer& sprite) {
    const engine::Affine2D m = sprite.transform().WorldMatrix();
    const engine::Vec2 h = sprite.size * 0.5f;
    const engine::Camera* camera = engine::Camera::main();
    auto screen = [&](engine::Vec2 local) { return camera->WorldToScreen(m.Apply(local)); };
    const engine::Vec2 corners[4] = {screen({-h.x, -h.y}), screen({h.x, -h.y}), screen(h),
                                     screen({-h.x, h.y})};
    return FromCorners(sprite.gameObject().name(), corners);
}

class LayoutTest : public RestaurantTest {
  protected:
    Box WidgetNamed(const std::string& name) {
        engine::GameObject* o = Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? WidgetBox(*o) : Box{name};
    }
    Box SpriteNamed(const std::string& name) {
        engine::GameObject* o = Find(name);
        auto* sprite = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        EXPECT_NE(sprite, nullptr) << name;
        return sprite ? SpriteBox(*sprite) : Box{name};
    }
    // Every shown picture whose object has one of `names`.
    std::vector<Box> SpritesNamed(const std::vector<std::string>& names) {
        std::vector<Box> boxes;
        for (const engine::SpriteRenderer* s : world().FindAllOfType<engine::SpriteRenderer>())
            for (const std::string& n : names)
                if (s->gameObject().name() == n) boxes.push_back(SpriteBox(*s));
        return boxes;
    }
    std::vector<Box> Hud() {
        return {WidgetNamed("PauseButton"), WidgetNamed("GoldCounter"),
                WidgetNamed("FishBowlButton")};
    }
    static void ExpectClear(const std::vector<Box>& a, const std::vector<Box>& b,
                            const std::string& when) {
        for (const Box& x : a)
            for (const Box& y : b) EXPECT_FALSE(x.Overlaps(y)) << x << " over " << y << " " << when;
    }
};

TEST_F(LayoutTest, TheRoomsSignAndWallDecorationsNeverPassUnderTheButtonsAndCounters) {
    OpenRestaurant();
    const std::vector<Box> hud = Hud();
    ExpectClear({hud[0]}, {hud[1], hud[2]}, "");
    ExpectClear({hud[1]}, {hud[2]}, "");
    engine::Transform& camera = engine::Camera::main()->transform();
    const float maxX = restaurant::RestaurantCamera::Instance().maxX;
    for (float x = 0; x <= maxX + 0.01f; x += 0.25f) {
        camera.localPosition.x = x;
        ExpectClear(hud, SpritesNamed({"Sign", "Lantern", "windowFrame", "Noren"}),
                    "camera at x " + std::to_string(x));
    }
}

TEST_F(LayoutTest, TheMenuBookAndThePhasePanelLieClearOfTheButtonsAndCounters) {
    Order();
    const std::vector<Box> book = {SpriteNamed("Back"), SpriteNamed("btnPreviousPage"),
                                   SpriteNamed("btnNextPage")};
    ExpectClear(Hud(), book, "with the menu open");
    // The page buttons lie beside the book, not on its frame.
    ExpectClear({book[1], book[2]}, {book[0]}, "");

    Unlock("虾生寿司");

    Tap("选择_虾生寿司");
    Seconds(1.5);  // the scroll has unrolled
    const std::vector<Box> panel = {SpriteNamed("Paper"), SpriteNamed("RollerTop"),
                                    SpriteNamed("RollerBottom")};
    const std::vector<Box> buttons = {SpriteNamed("objGo"), SpriteNamed("objCloseBtn")};
    ExpectClear(Hud(), panel, "with the phase panel up");
    ExpectClear(Hud(), buttons, "with the phase panel up");
    ExpectClear(buttons, panel, "");
}

TEST_F(LayoutTest, AStationsPauseButtonAndTimerLieClearOfEachOtherAndOfThePhasePanel) {
    Data().SaveSelectDish("虾生寿司");
    Station("捏寿司", 0.5f);
    eng().scenes().Load("捏寿司");
    Frames(1);
    const std::vector<Box> hud = {WidgetNamed("PauseButton"), WidgetNamed("SushiMakeTimer")};
    ExpectClear({hud[0]}, {hud[1]}, "");
    Seconds(0.5 + 0.9 + 1.5 + 1);  // work, zoom, the panel's wait, the unrolling
    ASSERT_TRUE(kit::GameManager::Instance().countdownPending());
    ExpectClear(hud,
                {SpriteNamed("Paper"), SpriteNamed("RollerTop"), SpriteNamed("RollerBottom"),
                 SpriteNamed("objGo")},
                "with the phase panel up");
}

}  // namespace
