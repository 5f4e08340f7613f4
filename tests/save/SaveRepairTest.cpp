// Records that read but lack parts or hold values out of range are repaired when read, and a
// record that needed repair never becomes the backup.
#include <climits>
#include <functional>

#include <nlohmann/json.hpp>

#include "save/InitialContent.h"
#include "save/SaveKey.h"
#include "save/SaveTestFixture.h"

namespace {

using namespace save;

using SaveRepairTest = SaveTest;

// The text goes to disk past DataManager, so it can hold what the game would not write itself, and
// the backup stays as it was.
void WriteMainJson(const std::string& path, const std::string& json) {
    savetest::WriteSaveJson(path, json, std::string(SaveKey()));
}

// Every dish and fish of the initial content is there.
void ExpectInitialContentPresent(const GameData& data) {
    // Entries are matched by name alone, so their order, their other values and additional entries
    // do not matter here.
    for (const auto& dish : InitialDishes()) {
        const auto it = std::find_if(data.playerMenu.begin(), data.playerMenu.end(),
                                     [&](const Dish& d) { return d.name == dish.name; });
        EXPECT_NE(it, data.playerMenu.end()) << dish.name;
    }
    for (const auto& fish : InitialFishes()) {
        const auto it = std::find_if(data.listFishes.begin(), data.listFishes.end(),
                                     [&](const FishData& f) { return f.name == fish.name; });
        EXPECT_NE(it, data.listFishes.end()) << fish.name;
    }
}

using Json = nlohmann::json;

// The initial plaintext changed by `edit`.
std::string Edited(const std::function<void(Json&)>& edit) {
    // Parsing and dumping sorts the members by name. That does no harm, as the record reader finds
    // them by name and not by position.
    Json json = Json::parse(savetest::kInitialGameDataJson);
    edit(json);
    return json.dump();
}

// The initial plaintext with `from` replaced by `to`.
std::string InitialWith(const std::string& from, const std::string& to) {
    std::string json = savetest::kInitialGameDataJson;
    // Only the first match is replaced, so "curPhase":0 changes the first dish. Text that is not
    // found is reported and the JSON returned unchanged, since replace() at npos would throw.
    const auto at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) json.replace(at, from.size(), to);
    return json;
}

TEST_F(SaveRepairTest, MissingDishesAndFishAreCreatedOnStartAndTheBackupIsKept) {
    struct Case {
        const char* what;
        std::string json;
        // Gold expected after the repair: the value in the text, or 0 where the text has none.
        int gold;
    };
    const Case cases[] = {
        {"empty object", "{}", 0},
        {"only gold", R"({"gold":12})", 12},
        {"no menu", Edited([](Json& j) { j.erase("playerMenu"), j["gold"] = 5; }), 5},
        {"null lists", R"({"playerMenu":null,"listFishes":null,"gold":3})", 3},
        {"no fish", Edited([](Json& j) { j["listFishes"] = Json::array(); }), 0},
        {"some fish", Edited([](Json& j) { j["listFishes"].erase(2); }), 0},
        {"renamed dishes", Edited([](Json& j) { j["playerMenu"][0]["name"] = "虾寿司"; }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start().RemakeData();
        Start().SaveGold(40);
        Start().SaveGold(41);  // the backup: a good copy with gold 40
        const std::string goodBackup = Bytes(BackupPath());
        WriteMainJson(MainPath(), c.json);
        // Earlier starts write to the same log, so clearing it ties the message looked for below
        // to this start.
        engine::Logger::Get().ClearMemory();

        DataManager& data = Start();
        ExpectInitialContentPresent(data.GetGameData());
        EXPECT_EQ(data.GetGameData().gold, c.gold);
        EXPECT_TRUE(Logged("创建"));
        // The repaired copy is on disk, and the deficient one did not become the backup.
        ExpectInitialContentPresent(MainOnDisk());
        EXPECT_TRUE(Bytes(BackupPath()) == goodBackup) << "the backup was replaced";
        // From now on the repaired copy is the one kept as backup.
        data.SaveGold(c.gold + 1);
        ExpectInitialContentPresent(IOHelper::GetData<GameData>(BackupPath()));
        // For "only gold" the repair leaves 12 on disk, then SaveGold(13) turns that copy into the
        // backup, which must therefore hold 12 and not 13.
        EXPECT_EQ(IOHelper::GetData<GameData>(BackupPath()).gold, c.gold);
    }
}

TEST_F(SaveRepairTest, ARenamedDishStaysAndTheMissingOneIsAddedAsAtFirstStart) {
    Start();
    WriteMainJson(MainPath(), Edited([](Json& j) { j["playerMenu"][0]["name"] = "虾寿司"; }));
    const GameData data = Start().GetGameData();
    // Nine dishes, one of them renamed, plus the missing one added at the end. A dish is known by
    // its name, so the renamed one counts as a different dish and is not changed back.
    ASSERT_EQ(data.playerMenu.size(), 10u);
    EXPECT_EQ(data.playerMenu[0].name, "虾寿司");
    EXPECT_EQ(data.playerMenu.back(), Dish("虾生寿司", 1, true, {"虾"}));
}

TEST_F(SaveRepairTest, ValuesOutOfRangeAreBroughtIntoRangeWithAWarning) {
    struct Case {
        const char* from;
        const char* to;
        std::function<bool(const GameData&)> fine;
    };
    // A negative count becomes 0 and does not return to its former value: the fish with 100 set to
    // -3 ends at 0. The state is tried on both sides of its range, with 7 and -1, and falls back
    // to onTitle.
    const Case cases[] = {
        {R"("gold":0)", R"("gold":-5)", [](const GameData& d) { return d.gold == 0; }},
        {R"("playGameTimes":0)", R"("playGameTimes":-1)",
         [](const GameData& d) { return d.playGameTimes == 0; }},
        {R"({"name":"虾","number":100})", R"({"name":"虾","number":-3})",
         [](const GameData& d) { return d.listFishes[2].number == 0; }},
        {R"("gameState":0)", R"("gameState":7)",
         [](const GameData& d) { return d.gameState == GameState::onTitle; }},
        {R"("gameState":0)", R"("gameState":-1)",
         [](const GameData& d) { return d.gameState == GameState::onTitle; }},
        {R"("curPhase":0)", R"("curPhase":-4)",
         [](const GameData& d) { return d.playerMenu[0].curPhase == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Start().RemakeData();
        WriteMainJson(MainPath(), InitialWith(c.from, c.to));
        engine::Logger::Get().ClearMemory();
        DataManager& data = Start();
        EXPECT_TRUE(c.fine(data.GetGameData()));
        // The repair is written during the start itself, without waiting for the next change.
        EXPECT_TRUE(c.fine(MainOnDisk()));
        // A warning with any text is enough; the log was cleared just before the start, so it
        // cannot come from an earlier case.
        bool warned = false;
        for (const auto& line : engine::Logger::Get().Lines())
            warned |= line.level == engine::LogLevel::Warning;
        EXPECT_TRUE(warned);
    }
}

TEST_F(SaveRepairTest, CountersSaturateInsteadOfWrapping) {
    DataManager& data = Start();
    GameData full = data.GetGameData();
    // Both counters begin at the limit, where adding one more would overflow a signed int, which
    // is undefined behaviour.
    full.playGameTimes = INT_MAX;
    full.gold = INT_MAX;
    data.SaveGameData(full);
    data.AddPlayTimes(1);
    // The stock starts at 100, so the first call already passes the limit, and the second adds to
    // a counter that is full.
    data.RequireFish("虾", INT_MAX);
    data.RequireFish("虾", INT_MAX);
    const GameData after = MainOnDisk();
    EXPECT_EQ(after.playGameTimes, INT_MAX);
    EXPECT_EQ(after.listFishes[2].number, INT_MAX);
    // A negative amount from a caller is brought to 0 as well, just like one found when reading.
    data.SaveGold(-3);
    EXPECT_EQ(MainOnDisk().gold, 0);
}

}  // namespace
