/*
 * Checks that the listener of an object is made once and then reused, and that each pointer or
 * selection handler passes the object to its own callback slot. The handlers are called directly
 * through the base class, so no input, raycast or frame takes part.
 */
#include "core/EventTriggerListener.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using EventTriggerListenerTest = EngineTest;

TEST_F(EventTriggerListenerTest, GetAttachesOnceAndRelaysEveryEventWithItsObject) {
    engine::GameObject& button = world().CreateObject("按钮");
    core::EventTriggerListener* listener = core::EventTriggerListener::Get(&button);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(core::EventTriggerListener::Get(&button), listener);
    EXPECT_EQ(button.GetComponents<core::EventTriggerListener>().size(), 1u);
    EXPECT_EQ(core::EventTriggerListener::Get(nullptr), nullptr);

    std::vector<std::string> got;
    // The inner lambda holds got and button by reference, so both must outlive the last handler
    // call. A callback that is given another object records nothing, which makes the final
    // comparison fail.
    auto note = [&](const char* what) {
        return [&got, what, &button](engine::GameObject* go) {
            if (go == &button) got.push_back(what);
        };
    };
    listener->onClick = note("click");
    listener->onDown = note("down");
    listener->onEnter = note("enter");
    listener->onExit = note("exit");
    listener->onUp = note("up");
    listener->onSelect = note("select");
    // onUpdateSelect left unset: nothing happens.

    engine::PointerHandler& handler = *listener;
    const engine::PointerEventData e{};
    handler.OnPointerDown(e);
    handler.OnPointerUp(e);
    handler.OnPointerClick(e);
    handler.OnPointerEnter(e);
    handler.OnPointerExit(e);
    handler.OnSelect();
    handler.OnUpdateSelected();
    EXPECT_EQ(got, (std::vector<std::string>{"down", "up", "click", "enter", "exit", "select"}));
}

}  // namespace
