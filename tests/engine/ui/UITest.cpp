// Interface widgets: presses taken before the scene, click rules, hit order, scroll views,
// and what a canvas submits for drawing.
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Drives widgets with injected pointer input on a 1920 by 1080 screen and checks who takes a
// press, which events follow, and what ends up in the draw list. Helpers build canvases and
// widgets in canvas pixels, with y up from this centre point, while pointer positions are screen
// pixels with y down. Each injected pointer step is followed by one frame, since the interface
// handles input while a frame runs. Tests then read click counters, recorded events or the input's
// consumed flag, which still describes the latest step.
constexpr Vec2 kCentre{960, 540};

// A scene object that notes, on every press, whether the interface had taken it.
struct SceneProbe : engine::Component {
    std::vector<bool> consumedOnDown;
    // Runs in the normal component update, so a true entry proves the interface had claimed the
    // press before scene code saw it. One entry is added per press, none for moves or releases.
    void Update() override {
        auto& in = engine::Engine::Get().input();
        if (in.GetPointerDown()) consumedOnDown.push_back(in.consumedByWidget());
    }
};

// Sits on the same object as a button and keeps the pointer callbacks in arrival order, so a test
// can compare the whole sequence and not just whether a click came.
struct EventRecorder : engine::Component, engine::PointerHandler {
    std::vector<std::string> events;
    void OnPointerDown(const engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(const engine::PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { events.push_back("exit"); }
};

class UITest : public EngineTest {
  protected:
    // Returns the object and not the canvas component, because tests go on to parent widgets to
    // it, add a group, deactivate it or destroy it.
    GameObject& MakeCanvas(int sortingOrder = 0) {
        auto& o = world().CreateObject("Canvas");
        o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // A widget with an image at canvas pixels `pos` (y up from the centre).
    GameObject& MakeWidget(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
        auto& o = world().CreateObject(name, &parent);
        o.transform().localPosition = {pos.x, pos.y, 0};
        o.AddComponent<engine::Image>();
        // The widget is never added explicitly: adding the image is what supplies it, so this
        // lookup has to come after that line.
        o.GetComponent<engine::Widget>()->sizePixels = size;
        return o;
    }
    engine::Button& MakeButton(GameObject& parent, int& clicks, Vec2 pos = {},
                               Vec2 size = {200, 100}) {
        auto& b = MakeWidget(parent, "button", pos, size).AddComponent<engine::Button>();
        // The listener holds a reference to the caller's counter, so the counter must stay in
        // scope for as long as the button can be clicked.
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Press(Vec2 screen) {
        // The injected press only takes effect in the frame that follows; without that frame the
        // checks would read the state of the previous step.
        eng().input().InjectDown(screen);
        Frames(1);
    }
    void MoveTo(Vec2 screen) {
        eng().input().InjectMove(screen);
        Frames(1);
    }
    void Release(Vec2 screen) {
        eng().input().InjectUp(screen);
        Frames(1);
    }
    // Takes two frames, one for the press and one for the release, so the two never fall into the
    // same frame.
    void Tap(Vec2 screen) {
        Press(screen);
        Release(screen);
    }
    bool consumed() { return eng().input().consumedByWidget(); }
};

TEST_F(UITest, PressOverButtonIsTakenBeforeTheSceneAndClicksOnRelease) {
    auto& probe = world().CreateObject("scene").AddComponent<SceneProbe>();
    auto& canvas = MakeCanvas();
    int clicks = 0;
    // The default button is 200 by 100 at the centre and so covers screen x 860 to 1060 and y 490
    // to 590. That puts (1050, 580) just inside its corner and (100, 100) well outside.
    MakeButton(canvas, clicks);

    Press(kCentre);
    EXPECT_TRUE(consumed());
    EXPECT_EQ(clicks, 0);
    Release(kCentre);
    EXPECT_TRUE(consumed()) << "the release of a widget's press is the widget's too";
    EXPECT_EQ(clicks, 1);

    Tap({100, 100});  // empty screen
    EXPECT_FALSE(consumed());
    EXPECT_EQ(clicks, 1);
    // The probe saw two presses: the one on the button, already taken, and the one on empty
    // screen, left to the scene.
    EXPECT_EQ(probe.consumedOnDown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(eng().System<engine::UISystem>().IsPointerOverWidget({100, 100}));
    EXPECT_TRUE(eng().System<engine::UISystem>().IsPointerOverWidget({1050, 580}));  // corner
}

TEST_F(UITest, DraggingOffThePressedWidgetExitsAndCancelsTheClick) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = MakeButton(canvas, clicks);
    auto& rec = button.gameObject().AddComponent<EventRecorder>();

    Press(kCentre);
    EXPECT_TRUE(button.isPressed());
    // The button ends at x = 1060, so 1500 is clearly off it.
    MoveTo({1500, 540});
    EXPECT_FALSE(button.isPressed());
    Release({1500, 540});
    EXPECT_EQ(clicks, 0);
    // The release is still delivered to the widget that took the press, even though the pointer
    // has left it, but no click follows.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"enter", "down", "exit", "up"}));

    rec.events.clear();
    Press(kCentre);
    MoveTo({1500, 540});
    MoveTo({970, 545});  // back over it
    Release({970, 545});
    // Leaving is not final: what counts for the click is that the pointer is over the pressed
    // widget again at release. The closing exit in the sequence comes from lifting the pointer,
    // which ends the hover.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "click", "exit"}));
}

TEST_F(UITest, InactiveOrDisabledWidgetsTakeNothing) {
    struct Case {
        const char* what;
        std::function<void(GameObject& canvas, engine::Button&)> disable;
    };
    // Each entry switches off one link in the chain that lets a widget take a press, from the
    // object up to the canvas, and leaves the others as built.
    const std::vector<Case> cases = {
        {"object inactive",
         [](GameObject&, engine::Button& b) { b.gameObject().SetActive(false); }},
        {"parent inactive", [](GameObject& c, engine::Button&) { c.SetActive(false); }},
        {"widget disabled",
         [](GameObject&, engine::Button& b) {
             b.gameObject().GetComponent<engine::Widget>()->SetEnabled(false);
         }},
        {"image disabled",
         [](GameObject&, engine::Button& b) {
             b.gameObject().GetComponent<engine::Image>()->SetEnabled(false);
         }},
        {"not a raycast target",
         [](GameObject&, engine::Button& b) {
             b.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
         }},
        {"group lets presses through",
         [](GameObject& c, engine::Button&) {
             c.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
         }},
        {"canvas disabled",
         [](GameObject& c, engine::Button&) {
             c.GetComponent<engine::Canvas>()->SetEnabled(false);
         }},
    };
    // Every case gets its own canvas, so one case's setting cannot mask the next.
    for (const Case& c : cases) {
        auto& canvas = MakeCanvas();
        int clicks = 0;
        auto& button = MakeButton(canvas, clicks);
        c.disable(canvas, button);
        Tap(kCentre);
        EXPECT_FALSE(consumed()) << c.what;
        EXPECT_EQ(clicks, 0) << c.what;
        // The canvas goes, with a frame to carry it out, before the next case puts a button at the
        // same spot. It also goes while the counter its listener refers to is still in scope.
        canvas.Destroy();
        Frames(1);
    }

    // Pressable but not interactable: the press is still the interface's, but nothing happens.
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = MakeButton(canvas, clicks);
    // Unlike blocksRaycasts in the table above, this flag leaves the widget in the way of the
    // press and only withholds the click.
    canvas.AddComponent<engine::CanvasGroup>().interactable = false;
    Press(kCentre);
    EXPECT_TRUE(consumed());
    Release(kCentre);
    EXPECT_EQ(clicks, 0);
    // The button's own flag and the group's must both allow interaction, so setting one cannot
    // override the other.
    button.interactable = true;
    EXPECT_FALSE(button.IsInteractable()) << "the group still says no";
}

TEST_F(UITest, TopmostWidgetTakesThePressAndLabelsPressTheirButton) {
    int low = 0, high = 0, first = 0, second = 0;
    // Creation order and sorting order are set against each other here, so the result shows that
    // sortingOrder decides between canvases.
    auto& top = MakeCanvas(5);  // made first, drawn above
    auto& bottom = MakeCanvas(0);
    MakeButton(bottom, low);
    MakeButton(top, high);
    Tap(kCentre);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);
    // With the upper canvas inactive the same tap falls through to the lower one.
    top.SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(low, 1);

    // Within one canvas the later sibling is drawn on top.
    bottom.Destroy();
    auto& canvas = MakeCanvas();
    // Both buttons sit 500 pixels right of the centre, which is screen x = 960 + 500 = 1460, the
    // point tapped below.
    MakeButton(canvas, first, {500, 0});
    auto& secondButton = MakeButton(canvas, second, {500, 0});
    auto& label = world().CreateObject("label", &secondButton.gameObject());
    label.AddComponent<engine::Text>().text = "开始";
    label.GetComponent<engine::Widget>()->sizePixels = {150, 60};
    Tap({1460, 540});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "a press on the label reaches the button under it";
    // The list runs from the topmost hit down: the label, its button, then the earlier sibling.
    // The size is asserted first because the next line indexes into it.
    auto hits = eng().System<engine::UISystem>().RaycastAll({1460, 540});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], &label);
}

TEST_F(UITest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    auto& canvas = MakeCanvas();
    auto& toggle = MakeWidget(canvas, "toggle", {}, {120, 120}).AddComponent<engine::Toggle>();
    // The checkmark is an 80 by 80 child in the middle of the 120 by 120 toggle, so when visible
    // it is the first thing a centre tap hits.
    auto& mark = MakeWidget(toggle.gameObject(), "mark", {}, {80, 80});
    toggle.checkmark = &mark;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    auto& panel = world().CreateObject("settings panel").AddComponent<SceneProbe>();
    int panelCalls = 0;
    // The second argument ties the listener to an owner; the probe component serves only as that
    // owner here.
    toggle.onValueChanged.AddListener([&panelCalls](bool) { ++panelCalls; }, &panel);
    panel.gameObject().Destroy();  // a listener whose owner is gone is never called
    // Sets the state and the checkmark without telling listeners, which is why the recorded
    // changes below begin with the first tap.
    toggle.SetIsOnWithoutNotify(false);
    Frames(1);
    EXPECT_FALSE(mark.activeSelf());
    Tap(kCentre);  // lands on the toggle itself: its checkmark is hidden
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.activeSelf());
    Tap(kCentre);  // now on the checkmark, which bubbles up to the toggle
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(panelCalls, 0);
    // The ownerless listener remains; the one tied to the destroyed panel is no longer counted.
    EXPECT_EQ(toggle.onValueChanged.listenerCount(), 1u);
}

TEST_F(UITest, ScrollViewDragsContentClampsAndSpringsBack) {
    auto& canvas = MakeCanvas();
    auto& viewport = MakeWidget(canvas, "scroll", {}, {400, 300});
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    scroll.vertical = false;
    scroll.inertia = false;
    auto& content = world().CreateObject("content", &viewport);
    auto& contentWidget = content.AddComponent<engine::Widget>();
    // Content 1200 wide in a 400 wide viewport leaves 800 pixels of travel. With the pivot at the
    // left end, x runs from -200 at the start to -200 - 800 = -1000 at the end.
    contentWidget.sizePixels = {1200, 300};
    contentWidget.pivot = {0, 0.5f};
    content.transform().localPosition = {-200, 0, 0};  // left ends aligned
    scroll.content = &content;
    int clicks = 0;
    // The button is 200 pixels from the content's left end at -200, so it starts at canvas x = 0,
    // right where the drag begins.
    MakeButton(content, clicks, {200, 0}, {150, 150});  // under the press point
    // Spreads the distance over four moves of one frame each, so the scroll view sees a continuing
    // drag and not a single jump.
    auto drag = [&](float dx) {
        Press(kCentre);
        for (int i = 1; i <= 4; ++i)
            MoveTo({kCentre.x + dx * static_cast<float>(i) / 4, kCentre.y});
        Release({kCentre.x + dx, kCentre.y});
    };

    scroll.movementType = engine::ScrollView::MovementType::Clamped;
    // Moves x from -200 to -500, which is 300 of the 800 pixels of travel, or 0.375 normalized.
    drag(-300);
    EXPECT_EQ(clicks, 0) << "a drag that starts on a button scrolls instead of clicking";
    EXPECT_NEAR(content.transform().localPosition.x, -500, 0.01);
    EXPECT_NEAR(scroll.normalizedPosition().x, 300.0f / 800.0f, 1e-4);
    // Unclamped this would reach -2000; it stops at -1000, normalized 1.
    drag(-1500);
    EXPECT_NEAR(content.transform().localPosition.x, -1000, 0.01);
    EXPECT_NEAR(scroll.normalizedPosition().x, 1, 1e-4);

    scroll.movementType = engine::ScrollView::MovementType::Elastic;
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content.transform().localPosition.x, -200, 0.01);
    Press(kCentre);
    // The finger moves 200 pixels right while the content is already at its start. Following one
    // to one would put x at 0, so a value between -200 and 0 shows the resistance.
    for (int i = 1; i <= 4; ++i) MoveTo({kCentre.x + 50.0f * static_cast<float>(i), kCentre.y});
    const float pulled = content.transform().localPosition.x;
    EXPECT_GT(pulled, -200) << "elastic content follows past its end";
    EXPECT_LT(pulled, 0) << "but less than the finger";
    Release({1160, 540});
    // Inertia is still off, so the return to -200 comes from the elastic pull alone.
    Frames(60);
    EXPECT_NEAR(content.transform().localPosition.x, -200, 0.5);
    EXPECT_EQ(content.transform().localPosition.y, 0) << "a horizontal list never moves vertically";

    // Released while moving, the content glides on and slows down.
    scroll.inertia = true;
    drag(-200);
    const float released = content.transform().localPosition.x;
    // The drag covers 200 pixels in four frames, about 3000 pixels a second. The bound of 12000 is
    // the whole 200 pixels taken in one sixtieth of a second.
    EXPECT_GT(scroll.velocity.x, -12000) << "the glide starts no faster than the drag";
    EXPECT_LT(scroll.velocity.x, 0);
    Frames(10);
    const float glided = content.transform().localPosition.x;
    EXPECT_LT(glided, released);
    // Five seconds are enough for the glide to die out completely: the velocity must be exactly
    // zero, not just small.
    Frames(300);
    EXPECT_EQ(scroll.velocity.x, 0);
    EXPECT_GE(content.transform().localPosition.x, -1000 - 0.5f) << "and still stops at the end";
}

TEST_F(UITest, DrawSubmitsScreenItemsParentFirstWithGroupAlphaAndClip) {
    auto& canvas = MakeCanvas(3);
    canvas.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& panel = MakeWidget(canvas, "panel", {100, 200}, {300, 200});
    panel.GetComponent<engine::Image>()->color = engine::Color{1, 0, 0, 0.8f};
    auto& glyph = MakeWidget(panel, "fish", {0, 0}, {100, 100});
    glyph.GetComponent<engine::Image>()->glyph = "🐟";
    auto& hidden = MakeWidget(panel, "hidden", {}, {10, 10});
    hidden.SetActive(false);

    engine::DrawList frame;
    eng().BuildDrawList(frame);
    // Keeps pointers into the frame's own list, so they are to be used only until the list is
    // built again further down.
    std::vector<const engine::DrawItem*> items;
    for (const auto& i : frame.items())
        if (i.space == engine::DrawSpace::Screen) items.push_back(&i);
    // Two items are expected, the panel and the fish: the inactive widget submits nothing, and the
    // canvas has no image of its own.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->kind, engine::DrawKind::Shape);
    EXPECT_EQ(items[1]->kind, engine::DrawKind::Glyph);
    EXPECT_LT(items[0]->order, items[1]->order);
    // The layer is the canvas's sortingOrder, and the alpha is the image's 0.8 times the group's
    // 0.5, which gives 0.4.
    EXPECT_EQ(items[0]->layer, 3);
    EXPECT_NEAR(items[0]->color.a, 0.4f, 1e-5);
    // Canvas (100, 200) up from the centre is screen (1060, 340), y down.
    const Vec2 centre = items[0]->transform.Apply({0, 0});
    EXPECT_NEAR(centre.x, 1060, 1e-3);
    EXPECT_NEAR(centre.y, 340, 1e-3);
    EXPECT_GT(items[0]->transform.d, 0) << "upright on screen";

    // Content of a scroll view is clipped to the viewport.
    panel.AddComponent<engine::ScrollView>();
    eng().BuildDrawList(frame);
    const auto& clipped = frame.items().back();
    ASSERT_TRUE(clipped.clip.enabled);
    // The panel is 300 by 200 around screen (1060, 340), so the clip starts at 1060 - 150 = 910
    // and 340 - 100 = 240.
    EXPECT_NEAR(clipped.clip.x, 910, 1e-3);
    EXPECT_NEAR(clipped.clip.y, 240, 1e-3);
    EXPECT_NEAR(clipped.clip.w, 300, 1e-3);
    EXPECT_NEAR(clipped.clip.h, 200, 1e-3);
}

TEST_F(UITest, WidgetWorldPositionIsTheWorldPointUnderIt) {
    auto& cam = world().CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<engine::Camera>();
    // An off-centre camera is used so that a widget position that ignored the camera would not
    // match.
    cam.transform().localPosition = {3, 1, -10};
    auto& canvas = MakeCanvas();
    auto& button = MakeWidget(canvas, "go", {300, -200}, {100, 100});
    Frames(1);
    const auto* widget = button.GetComponent<engine::Widget>();
    // The expected point is computed the other way round, from the widget's screen position
    // through the camera, and must agree with what the transform reports.
    const Vec2 world = camera.ScreenToWorld(widget->ScreenPosition());
    EXPECT_NEAR(button.transform().position().x, world.x, 1e-4);
    EXPECT_NEAR(button.transform().position().y, world.y, 1e-4);
    EXPECT_NEAR(world.x, 3 + 3.0f, 1e-4);  // 300 px at 0.01 units per pixel
}

}  // namespace
