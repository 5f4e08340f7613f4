// How long the bot is left with nothing to touch: the rules of a wait, and the noodle scenes of
// a ramen order played whole, which never leave a child more than 3 s without something to do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "bot/WaitWatch.h"
#include "presentation/SceneNames.h"
#include "support/GameFixture.h"

namespace {

using Kind = bot::WaitWatch::FrameKind;

TEST(WaitWatchTest, AWaitRunsFromATouchToTheNextTurnWithSomethingToDoAndKeepsItsLongest) {
    bot::WaitWatch watch;
    // A station: a short wait, a touch, a longer one, then acting.
    watch.Frame("A", 0.5, Kind::waiting, "waiting for the strand");
    watch.Frame("A", 0.1, Kind::touching, "tapping");
    watch.Frame("A", 1.0, Kind::waiting, "the bot's pause before a touch");
    watch.Frame("A", 2.0, Kind::waiting, "waiting for the strand");
    watch.Frame("A", 0.1, Kind::acting, "keeping the marker on the zone");
    // A wait that starts in A and goes on in B is the change's; it is still open at the end.
    watch.Frame("A", 1.0, Kind::waiting, "waiting for the phase panel");
    watch.Frame("B", 1.5, Kind::waiting, "waiting for the scene to show");
    const std::map<std::string, bot::WaitWatch::Longest> longest = watch.longest();
    ASSERT_EQ(longest.size(), 2u);
    EXPECT_DOUBLE_EQ(longest.at("A").seconds, 3.0);
    EXPECT_EQ(longest.at("A").what, "waiting for the strand");
    EXPECT_DOUBLE_EQ(longest.at("A -> B").seconds, 2.5);
    EXPECT_EQ(watch.Report().front(), "3.0 s  A  (waiting for the strand)");

    EXPECT_TRUE(bot::WaitWatch::IsWaiting("the pot is cooked; waiting for the phase panel"));
    EXPECT_TRUE(bot::WaitWatch::IsWaiting("the round is over"));
    EXPECT_FALSE(bot::WaitWatch::IsWaiting("tapping the outlet to cut the strand"));
}

class NoodleWaitTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        app::RegisterScenes(eng().scenes());
    }
};

TEST_F(NoodleWaitTest, ARamenOrderNeverLeavesTheChildWaitingThreeSecondsAtTheNoodles) {
    std::string error;
    auto bot = bot::Autoplay::Create("拉面", app::SceneTable(), error);
    ASSERT_TRUE(bot) << error;
    bot->AttachTo(eng());
    eng().scenes().Load(presentation::SceneNames::kTitle);
    for (int frame = 0; frame < 60 * 60 * 10 && !bot->finished(); ++frame) Frames(1);
    if (!bot->finished()) bot->Stop();
    ASSERT_EQ(bot->exitCode(), 0) << bot->lastLine();

    const std::string machine = presentation::SceneNames::kNoodleMachine;
    const std::string cooking = presentation::SceneNames::kNoodleCooking;
    const auto longest = bot->director().waits().longest();
    int seen = 0;
    for (const auto& [place, wait] : longest) {
        // The noodle scenes themselves and the changes into them.
        const bool noodles = place.starts_with(machine) || place.starts_with(cooking) ||
                             place.ends_with("> " + machine) || place.ends_with("> " + cooking);
        if (!noodles) continue;
        ++seen;
        EXPECT_LT(wait.seconds, 3.0) << place << ": " << wait.what;
    }
    EXPECT_GE(seen, 4) << "both scenes and the changes into them were measured";
}

}  // namespace
