// A save folder that cannot be written (read-only, full, a folder where the file should be):
// play goes on with the progress held in memory, the good file on disk stays as it was, and the
// write is tried again at the next change.
#include <unistd.h>

#include <functional>

#include "save/InitialContent.h"
#include "save/SaveTestFixture.h"

namespace {

using namespace save;
namespace fs = std::filesystem;

using UnwritableSaveTest = SaveTest;

std::size_t WarningsContaining(const std::string& text) {
    std::size_t n = 0;
    for (const auto& line : engine::Logger::Get().Lines())
        n += line.level == engine::LogLevel::Warning && line.text.find(text) != std::string::npos;
    return n;
}

// Everything a served order changes, one operation at a time.
void PlayOneOrder(DataManager& data) {
    data.SaveGameState(GameState::onTitle);
    data.InitDish();
    data.SaveSelectRole("小兔");
    data.SaveSelectDish("虾生寿司");
    data.SaveRoleTransform({1, 2, 0}, {-1, 1, 1}, {0, 0, 0});
    data.SaveGameState(GameState::onGame);
    Dish dish = *data.GetDishData("虾生寿司");
    dish.curPhase = 1;
    data.UpdateDishData(dish);
    data.SaveMakeTimeAndAllTime(20, 60);
    data.SaveGameState(GameState::onGameFinished);
    data.RequireFish("虾", -1);
    data.SaveGold(data.GetGameData().gold + 3);
    data.AddPlayTimes(1);
}

void ExpectOrderPlayed(const GameData& data, int gold) {
    EXPECT_EQ(data.roleName, "小兔");
    EXPECT_EQ(data.selectDishName, "虾生寿司");
    EXPECT_EQ(data.gameState, GameState::onGameFinished);
    EXPECT_EQ(data.playerMenu.at(0).curPhase, 1);
    EXPECT_EQ(data.listFishes.at(2).number, 99);
    EXPECT_EQ(data.gold, gold);
    EXPECT_EQ(data.playGameTimes, 1);
}

TEST_F(UnwritableSaveTest, PlayGoesOnInMemoryAndTheFileOnDiskIsKept) {
    struct Case {
        const char* what;
        std::function<void()> block;    // makes writes fail (the save folder exists already)
        std::function<void()> unblock;  // lets them work again
    };
    const std::string tmp = MainPath() + ".tmp";
    const Case cases[] = {
        {"no file can be made beside the save (as on a full disk)",
         [&] { fs::create_directory(tmp); }, [&] { fs::remove(tmp); }},
        {"the save folder is read-only",
         [&] { fs::permissions(SaveFolder(), fs::perms::owner_write, fs::perm_options::remove); },
         [&] { fs::permissions(SaveFolder(), fs::perms::owner_write, fs::perm_options::add); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.what == cases[1].what && ::geteuid() == 0) {
            std::cout << "  (skipped as root, where permissions do not bite: " << c.what << ")\n";
            continue;
        }
        Start().RemakeData();
        Start().SaveGold(7);
        const std::string main = Bytes(MainPath()), backup = Bytes(BackupPath()),
                          version = Bytes(VersionPath());
        engine::Logger::Get().ClearMemory();
        c.block();
        DataManager& data = Start();
        PlayOneOrder(data);
        ExpectOrderPlayed(data.GetGameData(), 10);
        EXPECT_TRUE(Bytes(MainPath()) == main) << "the main file changed";
        EXPECT_TRUE(Bytes(BackupPath()) == backup) << "the backup changed";
        EXPECT_TRUE(Bytes(VersionPath()) == version) << "the version file changed";
        // One warning for the failing streak, not one per operation.
        EXPECT_EQ(WarningsContaining("存档写入失败"), 1u);

        // The next change after the folder works again writes everything held in memory.
        c.unblock();
        data.SaveGameState(GameState::onTitle);
        GameData onDisk = MainOnDisk();
        onDisk.gameState = GameState::onGameFinished;
        ExpectOrderPlayed(onDisk, 10);
        EXPECT_TRUE(Bytes(BackupPath()) == main) << "the old good file is the backup";
        EXPECT_TRUE(Logged("存档又可以写入了"));
    }
}

TEST_F(UnwritableSaveTest, AFolderWhereTheSaveFileShouldBeIsLeftAlone) {
    fs::create_directories(MainPath() + "/inside");
    DataManager& data = Start();
    EXPECT_EQ(data.GetGameData(), MakeInitialGameData());
    PlayOneOrder(data);
    ExpectOrderPlayed(data.GetGameData(), 3);
    EXPECT_TRUE(fs::is_directory(MainPath() + "/inside"));
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.").size(), 0u);
    EXPECT_LE(WarningsContaining("存档"), 2u);
}

TEST_F(UnwritableSaveTest, ASaveFolderThatIsAFileIsLeftAlone) {
    savetest::WriteBytes(SaveFolder(), "not a folder");
    DataManager& data = Start();
    PlayOneOrder(data);
    ExpectOrderPlayed(data.GetGameData(), 3);
    EXPECT_EQ(Bytes(SaveFolder()), "not a folder");
    EXPECT_LE(WarningsContaining("存档"), 3u);
}

}  // namespace
