// A run recorded with --record and played back with --script reaches the same save, byte for
// byte, and the same last scene: the bot's whole order, a mini-game played alone and a whole
// tour of every dish and mini-game from the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "e2e/RunGame.h"

namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string SavePlaintext(const std::filesystem::path& dir) {
    const e2e::RunResult dump =
        e2e::Run(SUSHI_SAVE_BINARY, "dump '" + (dir / "Save" / "GameData.sav").string() + "'");
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    return dump.out;
}

// The scene named by the log's last "quit after" line.
std::string LastScene(const std::filesystem::path& dir) {
    const std::string log = Slurp(dir / "sushi.log");
    static const std::regex quit(R"(quit after \d+ frames in scene (\S+))");
    std::string last;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), quit);
         it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    return last;
}

}  // namespace

TEST(RecordReplayTest, ARecordedRunPlaysBackToTheSameSaveAndScene) {
    struct Case {
        const char* args;
        bool save;  // the run keeps a save (the puzzle alone keeps only preferences)
    };
    for (const Case& c : {Case{"--autoplay 虾生寿司", true}, Case{"--autoplay 寿司迷宫", false},
                          Case{"--autoplay tour", true}}) {
        SCOPED_TRACE(c.args);
        const auto recorded = e2e::FreshDir("record");
        const auto replayed = e2e::FreshDir("replay");
        const auto script = recorded / "run.txt";
        const e2e::RunResult rec =
            e2e::RunGame(std::string(c.args) + " --headless --frames 100000 --data-dir '" +
                         recorded.string() + "' --record '" + script.string() + "'");
        ASSERT_EQ(rec.exitCode, 0) << rec.out << rec.err;
        const e2e::RunResult play = e2e::RunGame("--headless --script '" + script.string() +
                                                 "' --data-dir '" + replayed.string() + "'");
        ASSERT_EQ(play.exitCode, 0) << play.out << play.err;
        if (c.save) {
            EXPECT_EQ(SavePlaintext(replayed), SavePlaintext(recorded));
        }
        EXPECT_EQ(Slurp(replayed / "preferences.json"), Slurp(recorded / "preferences.json"));
        EXPECT_FALSE(LastScene(recorded).empty());
        EXPECT_EQ(LastScene(replayed), LastScene(recorded));
    }
}

TEST(RecordReplayTest, TheBackKeyIsRecordedAndPlayedBack) {
    // The back key opens the exit panel, whose quit button then ends the run: a replay that
    // missed the key would tap where no button is and play on.
    const auto recorded = e2e::FreshDir("record-back");
    const auto replayed = e2e::FreshDir("replay-back");
    const auto script = recorded / "hand.txt";
    std::ofstream(script) << "agree\nwait 1\nback\nwait 1\ntap-object ExitGameQuit\nwait 2\n";
    const auto recording = recorded / "run.txt";
    const e2e::RunResult rec = e2e::RunGame("--headless --script '" + script.string() +
                                            "' --data-dir '" + recorded.string() +
                                            "' --record '" + recording.string() + "'");
    ASSERT_EQ(rec.exitCode, 0) << rec.out << rec.err;
    ASSERT_NE(Slurp(recorded / "sushi.log").find("退出游戏"), std::string::npos);
    const e2e::RunResult play = e2e::RunGame("--headless --script '" + recording.string() +
                                             "' --data-dir '" + replayed.string() + "'");
    ASSERT_EQ(play.exitCode, 0) << play.out << play.err;
    EXPECT_NE(Slurp(replayed / "sushi.log").find("退出游戏"), std::string::npos)
        << Slurp(recording);
}

TEST(RecordReplayTest, TheSameSeedDrawsTheSameRun) {
    const auto a = e2e::FreshDir("seed-a");
    const auto b = e2e::FreshDir("seed-b");
    for (const auto& dir : {a, b})
        ASSERT_EQ(
            e2e::RunGame("--autoplay 消灭水果 --headless --seed 7 --frames 42000 --data-dir '" +
                         dir.string() + "'")
                .exitCode,
            0);
    EXPECT_EQ(Slurp(a / "preferences.json"), Slurp(b / "preferences.json"));
    EXPECT_EQ(SavePlaintext(a), SavePlaintext(b));
}
