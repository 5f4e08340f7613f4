// Whole climbs of the tower game over seeds: a child who taps steadily without looking (every
// 0.5 to 0.9 s) stays in the tower and in view on every level, and the bot, which looks
// before it taps, wins the harder levels.
#include <memory>
#include <random>
#include <string>

#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "core/Random.h"
#include "kit/SceneResult.h"
#include "minigames/tower/TowerFixture.h"

namespace {

namespace tw = minigames::tower;

struct Climb {
    bool won = false;
    ClimbWatch watch;
};

class TowerClimbTest : public TowerTest {
  protected:
    // Taps the middle of the tower every 0.5 to 0.9 s (drawn from `seed`) on `level` until the
    // round ends or `maxSeconds` of game time have passed.
    Climb SteadyTapper(int level, unsigned seed, double maxSeconds) {
        Climb climb;
        core::Random::Seed(seed);
        tw::TowerUI::ResetRun();
        StartLevel(level, 3);
        std::mt19937 taps(seed);
        std::uniform_real_distribution<double> wait(0.5, 0.9);
        tw::TowerRunner& runner = Runner();
        double next = wait(taps);
        for (double clock = 0; clock < maxSeconds; clock += 1.0 / 60) {
            climb.watch.Check(runner);
            if (runner.finished() || runner.fallen()) break;
            if (clock >= next) {
                TapTower();
                clock += 1.0 / 60;  // a tap takes two frames
                next = clock + wait(taps);
            } else {
                Frames(1);
            }
        }
        climb.won = runner.finished();
        return climb;
    }

    // The bot plays the scene with `level` the highest open one.
    Climb Bot(int level, unsigned seed, double maxSeconds) {
        Climb climb;
        core::Random::Seed(seed);
        tw::TowerUI::ResetRun();
        Prefs().SetInt(tw::kLevelKey, level);
        std::string error;
        std::unique_ptr<bot::Autoplay> bot =
            bot::Autoplay::Create(tw::kSceneName, app::SceneTable(), error);
        EXPECT_TRUE(bot) << error;
        if (!bot) return climb;
        bot->AttachTo(eng());
        Load(tw::kSceneName);
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60) && !bot->finished();
             ++frame) {
            if (engine::GameObject* o = Find(tw::kRunner))
                if (auto* runner = o->GetComponent<tw::TowerRunner>()) climb.watch.Check(*runner);
            Frames(1);
        }
        if (!bot->finished()) bot->Stop();
        climb.won = bot->exitCode() == 0;
        return climb;
    }
};

TEST_F(TowerClimbTest, ASteadyTapperStaysInTheTowerAndInViewOnEveryLevel) {
    for (int level = 1; level <= 3; ++level)
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            const Climb c = SteadyTapper(level, seed, 400);
            EXPECT_FALSE(c.watch.leftView || c.watch.fell) << c.watch.where;
            EXPECT_FALSE(c.watch.floated) << c.watch.where;
            EXPECT_TRUE(c.won);
        }
}

TEST_F(TowerClimbTest, TheBotPlaysTheHighestOpenLevelAndWinsLevelsTwoAndThree) {
    for (int level = 2; level <= 3; ++level) {
        int wins = 0;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            const Climb c = Bot(level, seed, 300);
            EXPECT_TRUE(Logged("HighRisers: level " + std::to_string(level) + " starts"));
            EXPECT_FALSE(c.watch.leftView) << c.watch.where;
            EXPECT_FALSE(c.watch.floated) << c.watch.where;
            wins += c.won ? 1 : 0;
        }
        EXPECT_GE(wins, 9) << "level " << level;
    }
}

}  // namespace
