// The whole game played by the bot, from the title back to the title, checked in the save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "e2e/RunGame.h"

namespace {

// Reads the save with the separate save tool. Output that is not JSON gives a discarded value,
// because the last argument turns parse exceptions off; calling at() on such a value then throws.
// The path stands in single quotes on the command line, so it must not contain one.
nlohmann::json DumpGameData(const std::filesystem::path& dataDir) {
    const e2e::RunResult dump =
        e2e::Run(SUSHI_SAVE_BINARY, "dump '" + (dataDir / "Save" / "GameData.sav").string() + "'");
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    return nlohmann::json::parse(dump.out, nullptr, false);
}

// Returns -1 for a kind that is not in the list, so a missing kind cannot pass for an empty stock.
int FishStock(const nlohmann::json& data, const std::string& name) {
    for (const auto& fish : data.at("listFishes"))
        if (fish.at("name") == name) return fish.at("number").get<int>();
    return -1;
}

}  // namespace

TEST(AutoplayTest, PlaysOneOrderOfEachHandPressedDishAndIsPaid) {
    struct Order {
        const char* dish;
        const char* fish;  // the one kind the dish uses
    };
    for (const Order& order :
         {Order{"虾生寿司", "虾"}, Order{"鱿鱼寿司", "鱿鱼"}, Order{"金枪鱼寿司", "金枪鱼"}}) {
        SCOPED_TRACE(order.dish);
        // Each pass uses the same folder name and needs it empty: a save left by the previous dish
        // would bring playGameTimes to 2 and take a second fish from the stock.
        const auto dir = e2e::FreshDir("autoplay");
        // The bot ends the run itself; the frame cap (beyond its ten minutes) only guards the
        // test.
        const e2e::RunResult run =
            e2e::RunGame(std::string("--autoplay ") + order.dish +
                         " --headless --frames 42000 --data-dir '" + dir.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::string last = e2e::LastLine(run.out);
        // The pattern must match the whole line, as in "order paid in 83.4 s of game time", so
        // text after it is a failure as well.
        EXPECT_TRUE(std::regex_match(last, std::regex(R"(order paid in \d+\.\d s of game time)")))
            << last;

        const nlohmann::json data = DumpGameData(dir);
        ASSERT_FALSE(data.is_discarded());
        EXPECT_GE(data.at("gold").get<int>(), 1);
        EXPECT_LE(data.at("gold").get<int>(), 3);
        // For 虾生寿司 this expects 99 of 虾 and 100 of each of the other four kinds.
        for (const char* fish : {"金枪鱼", "螃蟹", "虾", "鱿鱼", "三文鱼"})
            EXPECT_EQ(FishStock(data, fish), std::string(fish) == order.fish ? 99 : 100) << fish;
        EXPECT_EQ(data.at("playGameTimes").get<int>(), 1);
        EXPECT_EQ(data.at("gameState").get<int>(), 0);
    }
}

// The four other kinds are checked as well as the crab, so that a dish which takes a wrong
// ingredient is noticed.
TEST(AutoplayTest, PlaysOneRamenOrderThroughItsFourKitchenStationsAndUsesOneCrab) {
    const auto dir = e2e::FreshDir("autoplay-ramen");
    const e2e::RunResult run =
        e2e::RunGame("--autoplay 拉面 --headless --frames 42000 --data-dir '" + dir.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string last = e2e::LastLine(run.out);
    EXPECT_TRUE(std::regex_match(last, std::regex(R"(order paid in \d+\.\d s of game time)")))
        << last;

    const nlohmann::json data = DumpGameData(dir);
    ASSERT_FALSE(data.is_discarded());
    EXPECT_GE(data.at("gold").get<int>(), 1);
    EXPECT_LE(data.at("gold").get<int>(), 3);
    for (const char* fish : {"金枪鱼", "虾", "鱿鱼", "三文鱼"})
        EXPECT_EQ(FishStock(data, fish), 100);
    EXPECT_EQ(FishStock(data, "螃蟹"), 99);
    EXPECT_EQ(data.at("playGameTimes").get<int>(), 1);
    EXPECT_EQ(data.at("gameState").get<int>(), 0);
}

TEST(AutoplayTest, AnOrderOutOfItsFishGoesFishingThroughTheBowlAndIsThenPaid) {
    const auto dir = e2e::FreshDir("autoplay-fishing");
    // This short run is only there to make the game write a first save, which is then dumped,
    // edited and packed again.
    ASSERT_EQ(e2e::RunGame("--headless --frames 5 --data-dir '" + dir.string() + "'").exitCode, 0);
    nlohmann::json data = DumpGameData(dir);
    for (auto& fish : data.at("listFishes"))
        if (fish.at("name") == "虾") fish["number"] = 0;
    const auto json = e2e::WriteFile(dir, "game.json", data.dump());
    // The tool reads the JSON from its standard input, so the edited text goes through a file and
    // a redirect.
    const e2e::RunResult pack =
        e2e::Run(SUSHI_SAVE_BINARY, "pack '" + (dir / "Save" / "GameData.sav").string() + "' < '" +
                                        json.string() + "'");
    ASSERT_EQ(pack.exitCode, 0) << pack.err;

    const e2e::RunResult run = e2e::RunGame(
        "--autoplay 虾生寿司 --headless --frames 42000 --data-dir '" + dir.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(std::regex_match(e2e::LastLine(run.out),
                                 std::regex(R"(order paid in \d+\.\d s of game time)")));
    const nlohmann::json after = DumpGameData(dir);
    // Every landed stock fish added one to its kind and one coin; the dish took one shrimp, so
    // the shrimp stock is what was caught of it minus one.
    int caught = 1;
    // Counting from 1 puts back the shrimp that went into the dish. With 1 shrimp, 102 tuna and
    // 100 of each other kind left, the sum is 1 + 1 + 2 = 4 fish caught; if the save then holds 6
    // gold, the order itself paid 2.
    for (const auto& fish : after.at("listFishes"))
        caught += fish.at("number").get<int>() - (fish.at("name") == "虾" ? 0 : 100);
    EXPECT_GE(FishStock(after, "虾"), 0);
    const int coinsOfTheOrder = after.at("gold").get<int>() - caught;
    EXPECT_GE(coinsOfTheOrder, 1);
    EXPECT_LE(coinsOfTheOrder, 3);
    EXPECT_EQ(after.at("playGameTimes").get<int>(), 1);
}

TEST(AutoplayTest, UnknownDishIsRefusedBeforeThePlay) {
    const auto dir = e2e::FreshDir("autoplay-unknown");
    const e2e::RunResult run =
        e2e::RunGame("--autoplay 比萨饼 --headless --frames 5 --data-dir '" + dir.string() + "'");
    // A refused dish gives 2, which sets it apart from the 1 of an order that was started but not
    // paid.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("比萨饼"), std::string::npos) << run.err;
}

TEST(AutoplayTest, AnOrderNotPaidIsAnErrorLine) {
    const auto dir = e2e::FreshDir("autoplay-cut");
    // A hundred frames are too few to finish an order, so the frame cap ends the run first.
    // Standard output must stay empty, since that is where a paid order is reported.
    const e2e::RunResult run = e2e::RunGame(
        "--autoplay 虾生寿司 --headless --frames 100 --data-dir '" + dir.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("sushi: autoplay")) << run.err;
    // A fresh folder: the bot has just agreed and the title is on its way.
    EXPECT_NE(run.err.find("scene '"), std::string::npos) << run.err;
}

TEST(AutoplayTest, NineOrdersInARowOneOfEachDishLeaveTheSaveExactlyRight) {
    // All nine runs share this folder, so gold, stock and play count carry over from one order to
    // the next.
    const auto dir = e2e::FreshDir("autoplay-nine");
    const char* dishes[] = {
        "虾生寿司", "鱿鱼寿司", "金枪鱼寿司",   "金枪鱼芒果青瓜卷寿司", "三文鱼牛油果青瓜卷寿司",
        "拉面",     "烧烤",     "海胆军舰寿司", "鱼子酱军舰寿司"};
    int gold = 0;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(dishes[i]);
        const e2e::RunResult run =
            e2e::RunGame(std::string("--autoplay ") + dishes[i] +
                         " --headless --frames 42000 --data-dir '" + dir.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const nlohmann::json data = DumpGameData(dir);
        // Only the gain of this run is judged: 5 gold before and 7 after make 2 coins.
        const int coins = data.at("gold").get<int>() - gold;
        EXPECT_GE(coins, 1);
        EXPECT_LE(coins, 3);
        gold = data.at("gold").get<int>();
        EXPECT_EQ(data.at("playGameTimes").get<int>(), i + 1);
    }
    const nlohmann::json data = DumpGameData(dir);
    // Each dish took one of each fish it needs: tuna twice (tuna sushi and the tuna roll).
    EXPECT_EQ(FishStock(data, "虾"), 99);
    // Six fish are gone in all, which the three hand-pressed dishes, the two rolls and the ramen
    // account for. The last three dishes of the list therefore take none of these five kinds.
    EXPECT_EQ(FishStock(data, "鱿鱼"), 99);
    EXPECT_EQ(FishStock(data, "金枪鱼"), 98);
    EXPECT_EQ(FishStock(data, "三文鱼"), 99);
    EXPECT_EQ(FishStock(data, "螃蟹"), 99);
    EXPECT_EQ(data.at("gameState").get<int>(), 0);
}
