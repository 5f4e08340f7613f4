// Counters at the end of their range do not wrap when the bot plays an order.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "e2e/RunGame.h"

TEST(CountersTest, GoldAtTheLargestIntStaysThereWhenCoinsArePaid) {
    const auto dir = e2e::FreshDir("counters");
    const std::string data = "--data-dir '" + dir.string() + "'";
    // Makes the game write a first save, so that there is one to dump, edit and pack again.
    ASSERT_EQ(e2e::RunGame("--headless --frames 30 " + data).exitCode, 0);
    const std::string save = "'" + (dir / "Save" / "GameData.sav").string() + "'";
    const e2e::RunResult dump = e2e::Run(SUSHI_SAVE_BINARY, "dump " + save);
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    nlohmann::json json = nlohmann::json::parse(dump.out);
    // An order pays at least one coin, and adding even one to this value would overflow an int.
    json["gold"] = INT_MAX;
    const auto input = e2e::WriteFile(dir, "edited.json", json.dump());
    ASSERT_EQ(e2e::Run(SUSHI_SAVE_BINARY, "pack " + save + " < '" + input.string() + "'").exitCode,
              0);

    const e2e::RunResult run =
        e2e::RunGame("--headless --autoplay 虾生寿司 --frames 42000 " + data);
    // Exit code 0 means that the order was paid, so the unchanged gold below does not come from a
    // run without coins.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json after =
        nlohmann::json::parse(e2e::Run(SUSHI_SAVE_BINARY, "dump " + save).out);
    // Read as a wider type, so that a stored value beyond the range of int would show up as it is.
    EXPECT_EQ(after.at("gold").get<long long>(), INT_MAX);
}
