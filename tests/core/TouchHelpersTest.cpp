/*
 * Checks the touch helpers against a real canvas with one button: whether the current touches lie
 * on the interface, how a tap turns into listener calls and which mask is the current one.
 * Injected touches take effect when a frame runs, so the tests inject first, advance a frame and
 * then look at the result.
 */
#include <string>
#include <vector>

#include "core/CheckClickUIObj.h"
#include "core/EventTriggerListener.h"
#include "core/UIObjectMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

namespace {

// A 200 x 200 pixel button in the middle of the design view.
constexpr engine::Vec2 kOnButton{960, 540};
// The button covers x 860 to 1060 and y 440 to 640, so this point is well outside it.
constexpr engine::Vec2 kOffButton{200, 900};

class TouchHelpersTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &world().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject& button = world().CreateObject("按钮", canvas);
        button.AddComponent<engine::Image>();
        // No widget is added by hand here; one must be on the object once the image is in place,
        // since the pointer is used unchecked.
        button.GetComponent<engine::Widget>()->sizePixels = {200, 200};
        this->button = &button;
    }
    engine::GameObject* canvas = nullptr;
    engine::GameObject* button = nullptr;
};

struct TouchCase {
    std::vector<engine::Vec2> touches;
    bool onInterface;
};

// One touch on the button and one beside it give false in either order, while a third touch beside
// it changes nothing. No touch at all gives false too.
TEST_F(TouchHelpersTest, CheckIsClickUIObjNeedsEveryCountedTouchOnAWidget) {
    const TouchCase cases[] = {
        {{}, false},
        {{kOnButton}, true},
        {{kOffButton}, false},
        {{kOnButton, kOnButton}, true},
        {{kOnButton, kOffButton}, false},
        {{kOffButton, kOnButton}, false},
        {{kOnButton, kOnButton, kOffButton}, true},  // only the first two count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touches.size());
        // The fingers of the previous case are never lifted, so without the reset they would count
        // in this one.
        eng().input().Reset();
        for (int id = 0; id < static_cast<int>(c.touches.size()); ++id)
            eng().input().InjectDown(c.touches[static_cast<std::size_t>(id)], id);
        Frames(1);
        EXPECT_EQ(core::CheckClickUIObj::CheckIsClickUIObj(), c.onInterface);
    }
}

TEST_F(TouchHelpersTest, EventTriggerListenerHearsATapThroughTheInterface) {
    std::vector<std::string> got;
    auto* listener = core::EventTriggerListener::Get(button);
    listener->onDown = [&](engine::GameObject* go) { got.push_back("down " + go->name()); };
    listener->onUp = [&](engine::GameObject* go) { got.push_back("up " + go->name()); };
    listener->onClick = [&](engine::GameObject* go) { got.push_back("click " + go->name()); };
    // Press and release get a frame each, and the click is reported after the release.
    eng().input().InjectDown(kOnButton);
    Frames(1);
    eng().input().InjectUp(kOnButton);
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"down 按钮", "up 按钮", "click 按钮"}));
}

// The mask added last is the current one. Destroying it leaves null: there is no return to the
// first mask, although that one is still on the canvas.
TEST_F(TouchHelpersTest, UIObjectMaskRemembersTheCanvasRaycasterAndTheLastMaskWins) {
    EXPECT_EQ(core::UIObjectMask::Instance(), nullptr);
    auto& first = canvas->AddComponent<core::UIObjectMask>();
    EXPECT_EQ(core::UIObjectMask::Instance(), &first);
    engine::GraphicRaycaster* raycaster = first.GraphicRaycaster();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_EQ(raycaster, canvas->GetComponent<engine::GraphicRaycaster>());
    EXPECT_EQ(first.GraphicRaycaster(), raycaster);
    EXPECT_TRUE(raycaster->IsOverWidget(kOnButton));
    EXPECT_FALSE(raycaster->IsOverWidget(kOffButton));

    auto& second = world().CreateObject("遮罩", canvas).AddComponent<core::UIObjectMask>();
    EXPECT_EQ(core::UIObjectMask::Instance(), &second);
    EXPECT_EQ(second.GraphicRaycaster(), raycaster);  // found on the canvas above it
    second.gameObject().Destroy();
    Frames(1);
    EXPECT_EQ(core::UIObjectMask::Instance(), nullptr);
}

}  // namespace
