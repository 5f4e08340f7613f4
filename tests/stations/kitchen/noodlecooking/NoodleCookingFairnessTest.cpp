// The heat game is fair: the bot, a clumsy child and a child who never steers all finish the
// pot, the clumsy and the idle ones only later. Each is played by touch on the real scene for
// several draws of the target zone's wandering; the game times are printed for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/Autoplay.h"
#include "core/Random.h"
#include "kit/Station.h"
#include "stations/kitchen/noodlecooking/ClumsyCook.h"
#include "stations/kitchen/noodlecooking/NoodleCookingFixture.h"

namespace {

using MakePlayer = std::function<std::unique_ptr<bot::ScenePlayer>(std::uint32_t seed)>;

constexpr int kDraws = 12;
// A generous bound: far beyond the slowest play seen, it only catches a pot that never cooks.
constexpr double kMaxSeconds = 300;

class NoodleCookingFairnessTest : public NoodleCookingTest {
  protected:
    // Game seconds until the station finished, or a negative number when it never did.
    double PlayAs(const MakePlayer& make, std::uint32_t seed) {
        kit::SceneTable table = app::SceneTable();
        for (kit::SceneEntry& row : table)
            if (row.name == nc::kSceneName)
                row.player = [make, seed](const std::string&) { return make(seed); };
        core::Random::Seed(seed);
        // As a step of the ramen, the station hands over to the phase flow of its own scene,
        // which the next play replaces.
        ChooseDish("拉面", 2);
        std::string error;
        std::unique_ptr<bot::Autoplay> player = bot::Autoplay::Create(nc::kSceneName, table, error);
        if (!player) return -1;
        player->AttachTo(eng());
        const double start = eng().clock().time();
        eng().scenes().Load(nc::kSceneName);
        for (int frame = 0; frame < static_cast<int>(kMaxSeconds * 60) && !player->finished();
             ++frame)
            Frames(1);
        const bool done = player->finished() && player->exitCode() == 0;
        // A touch the player had begun is lifted before the next play.
        eng().input().InjectUp({0, 0});
        Frames(1);
        if (!done) std::printf("[ fairness ] draw %u: %s\n", seed, player->lastLine().c_str());
        return done ? kit::Station::Instance().finishedAt() - start : -1;
    }

    std::vector<double> Times(const std::string& who, const MakePlayer& make) {
        std::vector<double> times;
        for (int draw = 1; draw <= kDraws; ++draw) {
            const double t = PlayAs(make, static_cast<std::uint32_t>(draw));
            EXPECT_GT(t, 0) << who << " never finished the pot, draw " << draw;
            times.push_back(t);
        }
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        std::printf("[ fairness ] %-7s finishes the pot in %.1f s (median), %.1f .. %.1f s\n",
                    who.c_str(), sorted[sorted.size() / 2], sorted.front(), sorted.back());
        return sorted;
    }
};

TEST_F(NoodleCookingFairnessTest, TheBotAClumsyChildAndAnIdleOneAllFinishThePot) {
    const std::vector<double> bot = Times("bot", [](std::uint32_t) {
        return kit::FindScene(app::SceneTable(), nc::kSceneName)->player("");
    });
    const std::vector<double> clumsy = Times("clumsy", [](std::uint32_t seed) {
        return std::make_unique<nc_test::ClumsyCook>(seed, true);
    });
    const std::vector<double> idle = Times("idle", [](std::uint32_t seed) {
        return std::make_unique<nc_test::ClumsyCook>(seed, false);
    });
    // The bot keeps the marker on the zone: little more than the cooking time itself.
    EXPECT_LT(bot.back(), Show().totalCookTime + 15);
    EXPECT_GT(clumsy[kDraws / 2], bot[kDraws / 2]);
}

}  // namespace
