// The bridge between the game and its host: names, the order of answers, and the parental gate
// in front of every link.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/DesktopHost.h"
#include "ads/HostNames.h"
#include "ads/LinkAddresses.h"
#include "ads/ParentalGate.h"
#include "engine/ui/Text.h"

namespace {

using namespace ads;

class HostBridgeTest : public AdsTest {};

// The host takes ownership of the opener, so the addresses go into a vector that the test keeps
// and can still read. Returning true reports each address as opened.
struct RecordingOpener : engine::UrlOpener {
    std::vector<std::string>* opened;
    explicit RecordingOpener(std::vector<std::string>* o) : opened(o) {}
    bool Open(const std::string& url) override {
        opened->push_back(url);
        return true;
    }
};

TEST_F(HostBridgeTest, UnknownNamesAreLoggedAndIgnored) {
    HostBridge::Call("PlayTheLottery", {"1"});
    // The name is turned away in the bridge: the scripted host, which records its calls, has seen
    // nothing.
    EXPECT_TRUE(host().calls().empty());
    EXPECT_TRUE(Logged("host: unknown method PlayTheLottery"));

    int called = 0;
    // A receiver is registered under a name together with its owner, here the test itself, and a
    // table from operation names to functions.
    HostBridge::AddReceiver("Panel", this, {{"Ring", [&] { ++called; }}});
    // Three answers go out before a single frame runs: one to a missing receiver, one with an
    // unknown operation and one that fits. The first two must not keep the third from arriving.
    HostBridge::Answer("Nobody", "Ring");
    HostBridge::Answer("Panel", "Knock");
    HostBridge::Answer("Panel", "Ring");
    Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Logged("host answer to no receiver: Nobody.Ring"));
    EXPECT_TRUE(Logged("host answer with unknown operation: Panel.Knock"));
    // A receiver that is gone no longer answers; another owner cannot take its name away.
    HostBridge::RemoveReceiver("Panel", &called);
    HostBridge::RemoveReceiver("Panel", this);
    HostBridge::Answer("Panel", "Ring");
    Frames(1);
    // The last Ring was sent after the owner removed the receiver, so the count stays where it
    // was.
    EXPECT_EQ(called, 1);
}

TEST_F(HostBridgeTest, AnswersArriveOnTheFrameAfterTheCall) {
    int loaded = 0;
    HostBridge::AddReceiver(HostReceiver::kWatchVideoContinue, this,
                            {{HostAnswer::kLoadSuccessForContinue, [&] { ++loaded; }}});
    HostBridge::Call(HostMethod::kInitVideoAds);
    // The call itself reaches the host at once; only the answer is put off to the next frame.
    EXPECT_EQ(Calls(HostMethod::kInitVideoAds), 1);
    EXPECT_EQ(loaded, 0);  // never inside the caller's own call
    Frames(1);
    EXPECT_EQ(loaded, 1);
    // The receiver's function refers to the local counter, so it is taken out before the test
    // returns.
    HostBridge::RemoveReceiver(HostReceiver::kWatchVideoContinue, this);
}

TEST_F(HostBridgeTest, NoLinkReachesTheHostWithoutTheParentalGate) {
    // The gate is worked by tapping its widgets, which needs a scene with a camera.
    EmptyScene();
    const struct {
        const char* method;
        std::vector<std::string> args;
    } links[] = {
        {HostMethod::kRateUs, {"", "com.example.dinopark"}},
        {HostMethod::kRateMe, {""}},
        {HostMethod::kSendEmail, {"hello@sushi-shop.example"}},
        {HostMethod::kSendQQMsg, {"100000001"}},
        {HostMethod::kOpenWebPage, {"https://sushi-shop.example/"}},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.method);
        HostBridge::Call(link.method, link.args);
        // The call is held back while the gate is up, and game time stands still until the gate
        // closes.
        EXPECT_EQ(Calls(link.method), 0);
        ASSERT_NE(ParentalGate::Open(), nullptr);
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
        // A child closing the gate sends nothing.
        TapWidget("GateClose");
        Frames(1);
        EXPECT_EQ(ParentalGate::Open(), nullptr);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        EXPECT_EQ(Calls(link.method), 0);
        // A wrong answer closes the gate and sends nothing; the right one sends the call.
        HostBridge::Call(link.method, link.args);
        std::string wrong = ParentalGate::Open()->code();
        // Changes only the last digit, so the wrong code has the right length: 4827 becomes 4828.
        // A final 9 turns into 0, because the character after 9 is no digit and has no key.
        wrong.back() = wrong.back() == '9' ? '0' : static_cast<char>(wrong.back() + 1);
        TypeOnGate(wrong);
        Frames(1);
        EXPECT_EQ(ParentalGate::Open(), nullptr);
        EXPECT_EQ(Calls(link.method), 0);
        EXPECT_TRUE(Logged("家长确认: 答案不对"));
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        HostBridge::Call(link.method, link.args);
        PassGate();
        Frames(1);
        EXPECT_EQ(ParentalGate::Open(), nullptr);
        // Counts add up over the test, so 1 means that neither the closed gate nor the wrong code
        // let a call through. The assertion is fatal because the next line reads the last recorded
        // call.
        ASSERT_EQ(Calls(link.method), 1);
        EXPECT_EQ(host().calls().back().args, link.args);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    }
}

TEST_F(HostBridgeTest, TheDesktopHostOpensTheAddressOnlyAfterTheGate) {
    EmptyScene();
    std::vector<std::string> opened;
    // This host takes the place of the scripted one, which the fixture's host() and Calls() point
    // to, so from here on the test looks only at the opened list.
    HostBridge::SetHost(std::make_unique<DesktopHost>(std::make_unique<RecordingOpener>(&opened)));
    HostBridge::Call(HostMethod::kRateUs, {"", "com.example.dinopark"});
    Frames(2);
    EXPECT_TRUE(opened.empty());
    PassGate();
    Frames(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example/app/com.example.dinopark");
}

// Needs no fixture: both functions work on plain values, without a host or a scene. LinkAddress
// gives back an optional, empty when the arguments make no address that may be opened.
TEST(LinkAddressTest, ValuesAreEncodedAndOnlyWebAndMailAddressesOpen) {
    // Space, ampersand and slash are percent-encoded, so the package name stays a single path
    // segment and its dots cannot climb out of /app/.
    EXPECT_EQ(LinkAddress(HostMethod::kRateUs, {"", "a b&c/../x"}),
              "https://store.example/app/a%20b%26c%2F..%2Fx");
    EXPECT_EQ(LinkAddress(HostMethod::kSendEmail, {"hello@sushi-shop.example"}),
              "mailto:hello@sushi-shop.example");
    EXPECT_EQ(LinkAddress(HostMethod::kSendQQMsg, {"100000001"}),
              "https://chat.example/qq/100000001");
    EXPECT_EQ(LinkAddress(HostMethod::kRateMe, {""}),
              "https://store.example/app/com.example.sushishop");
    EXPECT_EQ(LinkAddress(HostMethod::kSendEmail, {"no-at-sign"}), std::nullopt);
    // The package is the second argument of kRateUs, so one argument alone gives no address.
    EXPECT_EQ(LinkAddress(HostMethod::kRateUs, {""}), std::nullopt);
    // A method that is not a link has no address at all.
    EXPECT_EQ(LinkAddress(HostMethod::kShowVideoAD, {}), std::nullopt);
    // The rows pin down the rule: https with a dotted host name, where a port, path and query may
    // follow, or mailto with a name and a dotted domain. A percent sign needs two hex digits after
    // it, so %2B passes and %zz does not. Spaces, control characters and shell characters are
    // refused anywhere in the address.
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://sushi-shop.example/", true},
        {"mailto:a@b.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://plain.example/", false},
        {"https://x.example/a b", false},
        {"https://x.example/\n", false},
        {"https://", false},
        // Right-to-left marks, shell characters, odd hosts and false mail addresses.
        {"https://sushi-shop.example/\u202Egpj.exe", false},
        {"https://sushi-shop.example/$(reboot)", false},
        {"https://sushi-shop.example/a;b", false},
        {"https://sushi-shop.example/`id`", false},
        {"https://sushi-shop.example/a&b", false},
        {"https://sushi-shop.example/%zz", false},
        {"https://localhost/", false},
        {"https://-bad.example/", false},
        {"https://shop.example:8443/path/to?id=com.example.app", true},
        {"mailto:@", false},
        {"mailto:a@", false},
        {"mailto:@b.example", false},
        {"mailto:a@b", false},
        {"mailto:a%2Bb@b.example", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOpenableAddress(c.address), c.openable) << c.address;
    // A page address comes straight from the caller, so LinkAddress has to apply the same rule
    // instead of passing it through.
    EXPECT_EQ(LinkAddress(HostMethod::kOpenWebPage, {"file:///etc/passwd"}), std::nullopt);
    EXPECT_EQ(LinkAddress(HostMethod::kOpenWebPage, {"https://x.example/\u200F'|sh"}),
              std::nullopt);
    EXPECT_EQ(LinkAddress(HostMethod::kSendEmail, {"@"}), std::nullopt);
}

}  // namespace
