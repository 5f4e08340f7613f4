// The host on the command line, the first start's agreement and the locked dish's video, played
// into the real game binary.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "e2e/RunGame.h"

namespace {

// Plays orders and scripts into the game binary and judges the outcome from exit codes, output,
// the log and the save. The save is read through a separate program that dumps it as JSON, so the
// lock state checked is what was written to disk, not what the game printed. Tests that start the
// game twice on one folder rely on the first run's state being kept there.
bool Locked(const std::filesystem::path& dir, const std::string& dish) {
    const e2e::RunResult dump =
        e2e::Run(SUSHI_SAVE_BINARY, "dump '" + (dir / "Save" / "GameData.sav").string() + "'");
    const auto data = nlohmann::json::parse(dump.out, nullptr, false);
    for (const auto& d : data.at("playerMenu"))
        if (d.at("name") == dish) return d.at("isLock").get<bool>();
    // A dish that is not in the menu fails the test, since the false returned below would
    // otherwise read as unlocked.
    ADD_FAILURE() << "no dish " << dish;
    return false;
}

// Reads the log whole. A log that cannot be opened gives an empty string, so a search for an
// expected entry then fails.
std::string Log(const std::filesystem::path& dir) {
    std::ifstream in(dir / "sushi.log");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HostTest, TheHostIsChosenOnTheCommandLine) {
    const e2e::RunResult bad = e2e::RunGame("--headless --frames 2 --host scripted:maybe");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--host takes desktop or scripted:"), std::string::npos) << bad.err;
    const e2e::RunResult help = e2e::RunGame("--help");
    EXPECT_NE(help.out.find("--host HOST"), std::string::npos);
    EXPECT_NE(help.out.find("scripted:OUTCOME"), std::string::npos);
}

TEST(HostTest, AFreshFolderOpensOnTheAgreementAndThenTheTitle) {
    const auto dir = e2e::FreshDir("host-agreement");
    // The expected scenes before and after agree show that it is this step that leads from the
    // agreement to the title.
    const auto script =
        e2e::WriteFile(dir, "s.txt", "expect-scene 用户协议\nagree\nexpect-scene 寿司游戏入口\n");
    const e2e::RunResult first = e2e::RunGame("--headless --data-dir '" + dir.string() +
                                              "' --script '" + script.string() + "'");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Agreed once, the next start opens on the title; agree then does nothing.
    const auto again = e2e::WriteFile(dir, "t.txt", "agree\nexpect-scene 寿司游戏入口\n");
    const e2e::RunResult second = e2e::RunGame("--headless --data-dir '" + dir.string() +
                                               "' --script '" + again.string() + "'");
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

// Same order, two outcomes of the video: success must unlock the dish and get the order paid,
// cancel must end with code 1 and the dish still locked. Separate folders keep the first unlock
// out of the second run.
TEST(HostTest, TheBotUnlocksALockedDishByTheVideoOnlyWhenItIsWatched) {
    const auto watched = e2e::FreshDir("host-unlock-watched");
    const e2e::RunResult paid = e2e::RunGame(
        "--headless --autoplay 虾生寿司 --host scripted:success "
        "--data-dir '" +
        watched.string() + "'");
    ASSERT_EQ(paid.exitCode, 0) << paid.err;
    EXPECT_TRUE(e2e::LastLine(paid.out).starts_with("order paid in "));
    EXPECT_FALSE(Locked(watched, "虾生寿司"));
    // Another dish stays locked, so the video opened the ordered one and not the entire menu.
    EXPECT_TRUE(Locked(watched, "三文鱼牛油果青瓜卷寿司"));
    EXPECT_NE(Log(watched).find("host call: ShowOppoRewardVideoAD"), std::string::npos);

    const auto cancelled = e2e::FreshDir("host-unlock-cancelled");
    const e2e::RunResult stuck = e2e::RunGame(
        "--headless --autoplay 虾生寿司 --host scripted:cancel "
        "--data-dir '" +
        cancelled.string() + "'");
    EXPECT_EQ(stuck.exitCode, 1);
    EXPECT_NE(stuck.err.find("虾生寿司 stays locked"), std::string::npos) << stuck.err;
    EXPECT_TRUE(Locked(cancelled, "虾生寿司"));
}

// Two runs on one folder stand on either side of 360 s. The first waits 355 s, just short, and
// must show the recommendation but no rating. The second waits 200 + 161 = 361 s, closing the
// recommendation in between, and must show the rating. It needs no agree step because the first
// run has already agreed.
TEST(HostTest, TheRatingPopUpComesAfterSixMinutesOfPlay) {
    const auto dir = e2e::FreshDir("host-rating");
    const auto script = e2e::WriteFile(dir, "s.txt", "agree\nwait 355\n");
    ASSERT_EQ(e2e::RunGame("--headless --data-dir '" + dir.string() + "' --script '" +
                           script.string() + "'")
                  .exitCode,
              0);
    EXPECT_NE(Log(dir).find("弹出 自动弹出游戏推荐Canvas"), std::string::npos);
    EXPECT_EQ(Log(dir).find("RateUsCanvas"), std::string::npos);
    // Pop-ups come one at a time: the rating waits until the recommendation is closed.
    const auto later =
        e2e::WriteFile(dir, "t.txt", "wait 200\ntap-object RecommendClose\nwait 161\n");
    ASSERT_EQ(e2e::RunGame("--headless --data-dir '" + dir.string() + "' --script '" +
                           later.string() + "'")
                  .exitCode,
              0);
    // The first run's log had no such entry, so this one comes from the second run.
    EXPECT_NE(Log(dir).find("RateUsCanvas-》Show"), std::string::npos);
}

}  // namespace

TEST(HostTest, TheServedCustomersAdWaitsUntilTheLastCoinIsCollected) {
    const auto dir = e2e::FreshDir("host-order-ad");
    const e2e::RunResult run =
        e2e::RunGame("--headless --autoplay 鱿鱼寿司 --data-dir '" + dir.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = Log(dir);
    // The line end in the pattern accepts the message only where it closes its line. Both later
    // searches start from this position, so entries logged before the customer was served do not
    // count.
    const auto served = log.find("] 全部阶段完成\n");
    const auto paid = log.find("保存游玩次数", served);
    const auto ad = log.find("host call: ShowMyNativeAd()", served);
    ASSERT_NE(served, std::string::npos);
    ASSERT_NE(paid, std::string::npos);
    ASSERT_NE(ad, std::string::npos);  // it is not dropped either
    // Positions in the log stand for order in time: with served at 100, paid at 180 and the ad at
    // 240 the test passes, with the ad at 150 it fails. All three must have been found first, as
    // npos is the largest value and would make the comparison meaningless.
    EXPECT_LT(paid, ad) << log.substr(served, ad - served);
}
