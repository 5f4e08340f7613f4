// The dodging game from the command line, as the real binary runs it: the bot's level 1 and a
// script that wins the first target level by tapping below the ninja opposite every target place.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeTuning.h"

namespace {

namespace dodge = minigames::dodge;

// The exit code stays -1 when the command could not be started or did not end by a normal exit.
struct GameRun {
    int exitCode = -1;
    std::string out;
};

// Every test runs the real program in a separate process, with a data directory of its own. The
// outcome is judged from outside, by the exit code, the printed text and the preferences file left
// behind.
class DodgeCommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time apart. Ids can be reused,
        // so leftovers are removed first.
        dir_ = std::filesystem::temp_directory_path() /
               ("sushi-dodge-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    GameRun Game(const std::string& args) {
        // The arguments go to the shell as they are, so a caller must quote any path in them.
        // After 120 s `timeout` stops the game and the exit code is 124. Error output is dropped,
        // so `out` holds standard output only.
        const std::string cmd = "timeout 120 '" + std::string(SUSHI_BINARY) + "' " + args +
                                " --headless --data-dir '" + (dir_ / "data").string() +
                                "' 2>/dev/null";
        GameRun run;
        FILE* pipe = ::popen(cmd.c_str(), "r");
        if (!pipe) return run;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    // A stored int preference of the run (0 when missing).
    int Pref(const std::string& key) {
        std::ifstream in(dir_ / "data" / "preferences.json");
        if (!in) return 0;
        // Parsing without exceptions turns a broken file into a value that is not an object, which
        // then reads as 0 like a missing key.
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object() || !j.contains(key)) return 0;
        // Each preference is stored as an object with its value under "v".
        return j[key].value("v", 0);
    }

    std::filesystem::path dir_;
};

TEST_F(DodgeCommandLineTest, TheBotWinsLevelOneAndStoresIt) {
    const GameRun run = Game("--autoplay DodgeGame");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // printed before this line.
    EXPECT_EQ(run.out.rfind("DodgeGame won in ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" s of game time"), std::string::npos) << run.out;
    EXPECT_EQ(Pref(dodge::kRobotKey), 1);
}

TEST_F(DodgeCommandLineTest, AScriptWinsTheFirstTargetLevel) {
    // Read from the tuning table so that the taps follow the target places when the table changes.
    const dodge::DodgeTuning tuning = dodge::LoadDodgeTuning(dodge::kTuningTable);
    const dodge::TemplateSpec* targets = tuning.Template(2);
    ASSERT_NE(targets, nullptr);
    std::ostringstream script;
    script << "wait 0.5\ntap-object " << dodge::kLevelButtonPrefix << "3\nwait 3.5\n";
    // The script cannot see which targets are up, so it sweeps all the places 14 times.
    for (int round = 0; round < 14; ++round)
        for (const engine::Vec2 p : targets->points) {
            // The tap lies 1.3 units from the player, on the side away from the target. For a
            // target 3 to the right and 4 up, the direction is (0.6, 0.8), so the tap goes 0.78 to
            // the left and 1.04 down.
            const engine::Vec2 away = (p - targets->player).Normalized() * 1.3f;
            script << "tap " << targets->player.x - away.x << " " << targets->player.y - away.y
                   << "\nwait 0.08\n";
        }
    script << "wait 2.5\nexpect-scene " << dodge::kSceneName << "\n";
    const auto file = dir_ / "targets.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the game starts.
    std::ofstream(file) << script.str();
    const GameRun run = Game("--scene DodgeGame --script '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(Pref(dodge::kTargetKey), 5);
}

}  // namespace
