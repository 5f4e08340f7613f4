// The monkey: random taps, drags, long presses and back presses on every scene, entered from the
// title and straight, headless; no freeze, no dead end on the way home, and a save whose gold
// and fish stock are what the monkey saw paid out and used up. The long run is scripts/soak.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/SceneTable.h"
#include "e2e/RunGame.h"
#include "presentation/SceneNames.h"

namespace {

// "monkey: N scenes, M s of game time, no freeze, no dead end, ledger adds up (...)"
const std::regex kPassed(
    R"(monkey: (\d+) scenes, [\d.]+ s of game time, no freeze, no dead end, ledger adds up .*)");

e2e::RunResult RunMonkey(const std::string& args, const std::string& folder) {
    const auto dir = e2e::FreshDir(folder);
    return e2e::RunGame("--headless --autoplay monkey " + args + " --data-dir '" + dir.string() +
                        "'");
}

class MonkeyTest : public testing::TestWithParam<int> {};

// Seeds whose runs passed when the test was written; a run that fails names the seed, the
// scene and what happened.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 3));

TEST_P(MonkeyTest, EveryScenePlaysFromTheTitleAndStraightWithNoFreezeOrDeadEnd) {
    const int seed = GetParam();
    const e2e::RunResult run = RunMonkey("--seed " + std::to_string(seed) + " --seconds 300",
                                         "monkey-" + std::to_string(seed));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch m;
    const std::string last = e2e::LastLine(run.out);
    ASSERT_TRUE(std::regex_match(last, m, kPassed)) << last;
    // Every scene of the table but the agreement screen, which waits for a grown-up.
    EXPECT_GE(std::stoi(m[1]), static_cast<int>(app::SceneTable().size()) - 1) << last;
}

TEST(MonkeyScenes, EachSceneStartedAloneHasNoFreezeOrDeadEnd) {
    for (const kit::SceneEntry& row : app::SceneTable()) {
        if (row.name == presentation::SceneNames::kAgreement) continue;
        SCOPED_TRACE(row.name);
        const e2e::RunResult run =
            RunMonkey("--scene '" + row.name + "' --seed 3 --seconds 40", "monkey-scene");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(std::regex_match(e2e::LastLine(run.out), kPassed)) << run.out;
    }
}

TEST(MonkeyScenes, TheAgreementScreenAndAnUnknownSceneAreRefused) {
    const e2e::RunResult agreement =
        RunMonkey(std::string("--scene ") + presentation::SceneNames::kAgreement, "monkey-bad");
    EXPECT_EQ(agreement.exitCode, 2);
    EXPECT_NE(agreement.err.find("waits for a grown-up"), std::string::npos) << agreement.err;
    const e2e::RunResult repeat = RunMonkey("--repeat 2", "monkey-bad");
    EXPECT_EQ(repeat.exitCode, 2);
}

}  // namespace
