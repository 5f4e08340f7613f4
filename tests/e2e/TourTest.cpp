// The bot's tour in one process, a few rounds (the long soak is run by hand): every dish and
// every mini-game from the title, a line of run figures per round, and a save on disk that is
// exactly what the orders and games paid out and used up.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/SceneTable.h"
#include "bot/Tour.h"
#include "e2e/RunGame.h"

TEST(TourTest, TwoRoundsPlayEverythingAndTheSaveOnDiskIsWhatTheyAddUpTo) {
    const auto dir = e2e::FreshDir("tour");
    // Every 240th frame drawn offscreen, so that the figures count the drawing's textures.
    const e2e::RunResult run = e2e::RunGame(
        "--autoplay tour --repeat 2 --report-every 1 --headless --draw-every 240 "
        "--data-dir '" +
        dir.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::regex figures(
        R"(round [12] of 2: memory [\d.]+ MB \(peak [\d.]+ MB\), \d+ objects, \d+ components, )"
        R"(\d+ audio players, [1-9]\d* textures, \d+ open files)");
    std::istringstream lines(run.out);
    std::string line;
    int figureLines = 0;
    while (std::getline(lines, line)) figureLines += std::regex_match(line, figures);
    EXPECT_EQ(figureLines, 2) << run.out;

    const std::string last = e2e::LastLine(run.out);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        last, m,
        std::regex(
            R"(2 rounds: (\d+) orders paid and (\d+) games played \(\d+ won\) in [\d.]+ s )"
            R"(of game time; the save adds up: gold (\d+), (\d+) dishes served, fish (.+))")))
        << last;
    int dishes = 0, games = 0;
    for (const std::string& goal : bot::TourRound(app::SceneTable()))
        (kit::FindScene(app::SceneTable(), goal) ? games : dishes) += 1;
    EXPECT_EQ(std::stoi(m[1]), 2 * dishes);
    EXPECT_EQ(std::stoi(m[2]), 2 * games);

    const e2e::RunResult dump =
        e2e::Run(SUSHI_SAVE_BINARY, "dump '" + (dir / "Save" / "GameData.sav").string() + "'");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const nlohmann::json save = nlohmann::json::parse(dump.out);
    EXPECT_EQ(save.at("gold").get<int>(), std::stoi(m[3]));
    EXPECT_EQ(save.at("playGameTimes").get<int>(), std::stoi(m[4]));
    EXPECT_EQ(save.at("playGameTimes").get<int>(), 2 * dishes);
    std::map<std::string, int> said;
    std::istringstream fish(m[5].str());
    for (std::string name; fish >> name;) fish >> said[name];
    ASSERT_EQ(said.size(), save.at("listFishes").size());
    for (const auto& f : save.at("listFishes"))
        EXPECT_EQ(said[f.at("name").get<std::string>()], f.at("number").get<int>());
}
