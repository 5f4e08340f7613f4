/*
 * Checks a message hub whose listeners are registered under a name: their order, duplicates,
 * removal, payloads, changes made during a dispatch and owners that have been destroyed. A handler
 * is identified by its owner and method name, so a newly built one can remove an earlier one. The
 * listener table outlives a single test, which is why the fixture empties it both before and
 * after.
 */
#include "core/MessageCenter.h"

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

class MessageCenterTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::MessageCenter::ClearMsgListener();
    }
    void TearDown() override {
        core::MessageCenter::ClearMsgListener();
        EngineTest::TearDown();
    }
    // Each call builds a new closure, yet two recorders with the same name count as the same
    // handler, and the removals below rely on that. The closure keeps a pointer to the fixture, so
    // it must not stay registered after the test.
    core::MsgHandler Recorder(const std::string& method) {
        return core::MsgHandler::Of(
            this, method, [this, method](const core::MessageEntity*) { calls.push_back(method); });
    }
    std::vector<std::string> calls;
};

// A listener component that forgets to unsubscribe.
struct Forgetful : engine::Component {
    // The test must set this before the first Ping, because the handler dereferences it unchecked.
    int* calls = nullptr;
    void Awake() override {
        core::MessageCenter::AddMsgListener(
            "Ping",
            core::MsgHandler::Of(this, "OnPing", [this](const core::MessageEntity*) { ++*calls; }));
    }
};

// The list grows to A, B, A and loses its last A, which leaves A, B; had the first A gone, the
// calls would read B, A. Removing a handler or a name that was not added changes nothing.
TEST_F(MessageCenterTest, HandlersRunInOrderAndTwiceAddedRemovedOnceRunsOnce) {
    core::MessageCenter::AddMsgListener("LoadMoreOfUs_Open", Recorder("A"));
    core::MessageCenter::AddMsgListener("LoadMoreOfUs_Open", Recorder("B"));
    core::MessageCenter::AddMsgListener("LoadMoreOfUs_Open", Recorder("A"));
    core::MessageCenter::RemoveMsgListener("LoadMoreOfUs_Open", Recorder("A"));  // the last A
    core::MessageCenter::RemoveMsgListener("LoadMoreOfUs_Open", Recorder("Other"));
    core::MessageCenter::RemoveMsgListener("NeverAdded", Recorder("A"));
    core::MessageCenter::DispatchMessage("LoadMoreOfUs_Open");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(MessageCenterTest, EmptyOrUnknownNamesDoNothing) {
    // Were the empty name kept like other names, the next dispatch would reach this recorder.
    core::MessageCenter::AddMsgListener("", Recorder("A"));
    core::MessageCenter::DispatchMessage("");
    core::MessageCenter::DispatchMessage("Nobody", core::MessageEntity("k", {std::string("x")}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessageCenterTest, PayloadReachesTheHandlerAndEmptyArrayHasNoValue) {
    std::string received;
    // Starts as true, so the false expected at the end proves that the handler ran and was given a
    // null message.
    bool hadPayload = true;
    core::MessageCenter::AddMsgListener(
        "MoreOfUsCanvas_OpenApp",
        core::MsgHandler::Of(this, "Open", [&](const core::MessageEntity* e) {
            const std::string* name = e ? e->ValueAt<std::string>(0) : nullptr;
            received = name ? *name : "";
        }));
    core::MessageCenter::AddMsgListener(
        "CloseWatchVideo", core::MsgHandler::Of(this, "Close", [&](const core::MessageEntity* e) {
            hadPayload = e != nullptr;
        }));
    core::MessageCenter::DispatchMessage(
        "MoreOfUsCanvas_OpenApp",
        core::MessageEntity(std::nullopt, {std::string("com.example.game")}));
    core::MessageCenter::DispatchMessage("CloseWatchVideo");
    EXPECT_EQ(received, "com.example.game");
    EXPECT_FALSE(hadPayload);

    // A key without values leaves Value unset instead of holding an empty list.
    const core::MessageEntity empty("key", {});
    EXPECT_EQ(empty.Key, "key");
    EXPECT_FALSE(empty.Value.has_value());
    EXPECT_EQ(empty.ValueAt<std::string>(0), nullptr);
}

// In the first round the list is Self, B. Self removes B and adds C, yet B still runs and C does
// not, since a round keeps to the handlers it began with.
TEST_F(MessageCenterTest, ChangesDuringADispatchApplyFromTheNextOne) {
    core::MessageCenter::AddMsgListener(
        "Ping", core::MsgHandler::Of(this, "Self", [this](const core::MessageEntity*) {
            calls.push_back("Self");
            core::MessageCenter::RemoveMsgListener("Ping", Recorder("B"));
            core::MessageCenter::AddMsgListener("Ping", Recorder("C"));
        }));
    core::MessageCenter::AddMsgListener("Ping", Recorder("B"));
    core::MessageCenter::DispatchMessage("Ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"Self", "B"}));
    calls.clear();
    // The callback plays no part in the match, so an empty one is enough to remove Self.
    core::MessageCenter::RemoveMsgListener("Ping", core::MsgHandler::Of(this, "Self", {}));
    core::MessageCenter::DispatchMessage("Ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"C"}));
}

// The component does not unsubscribe. Once a frame has carried out the destruction, a dispatch
// must not call into the dead object, and its entry must be gone too.
TEST_F(MessageCenterTest, HandlerOfADestroyedComponentIsSkipped) {
    int calls = 0;
    engine::GameObject& object = world().CreateObject("listener");
    auto& listener = object.AddComponent<Forgetful>();
    listener.calls = &calls;
    core::MessageCenter::DispatchMessage("Ping");
    EXPECT_EQ(calls, 1);
    object.Destroy();
    Frames(1);
    core::MessageCenter::DispatchMessage("Ping");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(core::MessageCenter::ListenerCount("Ping"), 0u);
}

}  // namespace
