// The data service: start-up check, initial content and the operations on the main file.
#include "save/DataManager.h"

#include <sys/stat.h>

#include <functional>

#include "save/InitialContent.h"
#include "save/SaveKey.h"
#include "save/SaveTestFixture.h"

namespace {

using namespace save;

using DataManagerTest = SaveTest;

// The files are decrypted by the separate reference code and compared with a handwritten text. A
// mistake that the game's own writing and reading had in common would cancel out in a round trip,
// but shows here.
TEST_F(DataManagerTest, FirstStartCreatesBothFilesWithTheExactInitialContent) {
    Start();
    const std::string key(SaveKey());
    const std::string version = Bytes(VersionPath());
    EXPECT_EQ(version.size(), 44u);  // 21 bytes of JSON -> 32 of ciphertext -> 44 Base64 characters
    EXPECT_EQ(savetest::ReferenceDecrypt(version, key), R"({"DataVersion":"1.0"})");

    const std::string main = Bytes(MainPath());
    // The Base64 text must be a single line; an encoder that wraps its output would put line
    // breaks in it.
    EXPECT_EQ(main.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(savetest::ReferenceDecrypt(main, key), savetest::kInitialGameDataJson);
    EXPECT_EQ(MainOnDisk(), MakeInitialGameData());
    EXPECT_TRUE(Logged("创建金枪鱼"));
    EXPECT_TRUE(Logged("创建鱼子酱军舰寿司"));
}

TEST_F(DataManagerTest, SecondStartWithTheSameVersionChangesNoFile) {
    // Gold 3 makes the main file differ from the initial content and leaves a backup behind, so a
    // second start that rebuilt the files would change the bytes compared below.
    Start().SaveGold(3);
    const std::string main = Bytes(MainPath()), version = Bytes(VersionPath()),
                      backup = Bytes(BackupPath());
    Start();
    EXPECT_EQ(Bytes(MainPath()), main);
    EXPECT_EQ(Bytes(VersionPath()), version);
    EXPECT_EQ(Bytes(BackupPath()), backup);
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.damaged").size(), 0u);
}

TEST_F(DataManagerTest, AnotherVersionRecreatesBothFilesWithTheInitialContent) {
    Start().SaveGold(50);
    // Puts an older version number beside a save that holds 50 gold. The next start compares 0.9
    // with its own 1.0 and must throw the whole save away, not carry the gold over.
    IOHelper::SetData(VersionPath(), SystemData{"0.9"});
    Start();
    // The stored version comes first in the message, the expected one second.
    EXPECT_TRUE(Logged("存档版本不一样0.9 1.0"));
    EXPECT_TRUE(Logged("已经删除存档文件"));
    EXPECT_TRUE(Logged("已经删除系统数据文件"));
    EXPECT_EQ(IOHelper::GetData<SystemData>(VersionPath()).DataVersion, "1.0");
    EXPECT_EQ(MainOnDisk(), MakeInitialGameData());
    // The old save's backup went with it.
    EXPECT_EQ(IOHelper::GetData<GameData>(BackupPath()).gold, 0);
}

TEST_F(DataManagerTest, DeleteDataReportsWhatItFound) {
    DataManager& data = Start();
    data.DeleteData();
    EXPECT_FALSE(IOHelper::IsFileExists(MainPath()));
    EXPECT_FALSE(IOHelper::IsFileExists(BackupPath()));
    EXPECT_FALSE(IOHelper::IsFileExists(VersionPath()));
    // Forgets the lines of the first deletion, so the messages checked next can only come from the
    // second one, which finds no files.
    engine::Logger::Get().ClearMemory();
    data.DeleteData();
    EXPECT_TRUE(Logged("找不到存档文件"));
    EXPECT_TRUE(Logged("找不到系统数据文件"));
    // Remaking works from an empty folder too: it needs no earlier main file.
    data.RemakeData();
    EXPECT_EQ(MainOnDisk(), MakeInitialGameData());
}

TEST_F(DataManagerTest, FishStockNeverGoesBelowZeroAndUnknownNamesChangeNothing) {
    DataManager& data = Start();
    // The stock starts at 100, so this leaves 3. Taking 5 more would give -2, which is held at 0.
    data.RequireFish("虾", -97);
    data.RequireFish("虾", -5);
    EXPECT_EQ(data.GetFishData("虾")->number, 0);
    // The message carries the amount asked for, -5, not the 3 that were really taken.
    EXPECT_TRUE(Logged("获得虾数量-5"));
    data.RequireFish("金枪鱼", 1);
    EXPECT_EQ(data.GetFishData("金枪鱼")->number, 101);

    // From here to the byte comparison no call may change the file: the names are unknown, or the
    // fish or dish to create exists already.
    const std::string before = Bytes(MainPath());
    data.RequireFish("鲸鱼", 1);
    data.UpdateDishData(Dish("不存在的菜", 1, false, {}));
    EXPECT_FALSE(data.UnlockDish("不存在的菜"));
    data.InitDishPhase("不存在的菜");
    // Shrimp stock is 0 by now, and creating the fish again must not refill it to 5.
    data.CreateFishData("虾", 5);
    EXPECT_TRUE(Logged("已经有该鱼，无需创建虾"));
    data.CreateDishData("拉面", 1, false, {});
    EXPECT_TRUE(Logged("已经有该菜，无需创建拉面"));
    EXPECT_EQ(Bytes(MainPath()), before);
    EXPECT_FALSE(data.GetFishData("鲸鱼").has_value());
}

// This dish starts locked. The first call unlocks it and returns true; the second returns false,
// says so in the log and leaves the file alone.
TEST_F(DataManagerTest, UnlockDishOnlyUnlocksALockedDish) {
    DataManager& data = Start();
    EXPECT_TRUE(data.UnlockDish("虾生寿司"));
    EXPECT_TRUE(Logged("成功解锁虾生寿司"));
    EXPECT_FALSE(data.GetDishData("虾生寿司")->isLock);
    const std::string before = Bytes(MainPath());
    EXPECT_FALSE(data.UnlockDish("虾生寿司"));
    EXPECT_TRUE(Logged("玩家已经解锁该菜虾生寿司"));
    EXPECT_EQ(Bytes(MainPath()), before);
}

TEST_F(DataManagerTest, DishPhasesAndCookingTimes) {
    DataManager& data = Start();
    // The dish starts locked, at phase 0 and price 1, so each of the three edits differs from what
    // is stored.
    Dish dish = *data.GetDishData("三文鱼牛油果青瓜卷寿司");
    dish.curPhase = 3;
    dish.isLock = false;
    dish.price = 99;  // only the phase and the lock are copied back
    data.UpdateDishData(dish);
    Dish stored = *data.GetDishData("三文鱼牛油果青瓜卷寿司");
    EXPECT_EQ(stored.curPhase, 3);
    EXPECT_FALSE(stored.isLock);
    EXPECT_EQ(stored.price, 1);

    // Records handed out are independent copies.
    Dish copy = *data.GetDishData("三文鱼牛油果青瓜卷寿司");
    copy.curPhase = 7;
    copy.listFishes.push_back("虾");
    EXPECT_EQ(*data.GetDishData("三文鱼牛油果青瓜卷寿司"), stored);
    GameData whole = data.GetGameData();
    whole.playerMenu.clear();
    EXPECT_EQ(data.GetGameData().playerMenu.size(), 9u);

    data.InitDishPhase("三文鱼牛油果青瓜卷寿司");
    EXPECT_EQ(data.GetDishData("三文鱼牛油果青瓜卷寿司")->curPhase, 0);
    // Resetting the phase does not lock the dish again.
    EXPECT_FALSE(data.GetDishData("三文鱼牛油果青瓜卷寿司")->isLock);

    data.SaveMakeTimeAndAllTime(12.5f, 60.0f);
    // The same call twice tells the two times apart: the making time is replaced and stays 12.5,
    // while the total adds up, 60 + 60 = 120.
    data.SaveMakeTimeAndAllTime(12.5f, 60.0f);
    EXPECT_EQ(MainOnDisk().makeTime, 12.5f);
    EXPECT_EQ(MainOnDisk().allTime, 120.0f);
    EXPECT_TRUE(Logged("当前制作时间为:12.5"));
    EXPECT_TRUE(Logged("当前总时间为:120"));

    // Gives InitDish a phase to reset; it has to clear both cooking times as well.
    dish = *data.GetDishData("拉面");
    dish.curPhase = 2;
    data.UpdateDishData(dish);
    data.InitDish();
    EXPECT_TRUE(Logged("初始化全部菜的进度"));
    // Read from disk, so the reset is known to be saved and not just held in memory.
    const GameData after = MainOnDisk();
    for (const Dish& d : after.playerMenu) EXPECT_EQ(d.curPhase, 0) << d.name;
    EXPECT_EQ(after.makeTime, 0.0f);
    EXPECT_EQ(after.allTime, 0.0f);
}

// The file is read once after all the calls, so each save must also keep the fields written by the
// ones before it.
TEST_F(DataManagerTest, SingleFieldOperationsSaveAndLog) {
    DataManager& data = Start();
    data.SaveGold(42);
    data.AddPlayTimes(1);
    // Play times add up, 1 + 2 = 3, whereas SaveGold sets the amount.
    data.AddPlayTimes(2);
    data.SaveGameState(GameState::onGame);
    data.SaveSelectRole("浣熊");
    data.SaveSelectDish("拉面");
    data.SaveMainFish("螃蟹");
    data.SaveRoleTransform({1.5f, -2.25f, 0.0f}, {-1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 90.0f});
    GameData saved = MainOnDisk();
    EXPECT_EQ(saved.gold, 42);
    EXPECT_EQ(saved.playGameTimes, 3);
    EXPECT_EQ(saved.gameState, GameState::onGame);
    EXPECT_EQ(saved.roleName, "浣熊");
    EXPECT_EQ(saved.selectDishName, "拉面");
    EXPECT_EQ(saved.mainFish, "螃蟹");
    EXPECT_EQ(saved.rolePos, POINT3(1.5f, -2.25f, 0.0f));
    EXPECT_EQ(saved.roleScale, POINT3(-1.0f, 1.0f, 1.0f));
    EXPECT_EQ(saved.roleRotate, POINT3(0.0f, 0.0f, 90.0f));
    for (const char* line : {"当前金币数量42", "当前游玩次数3", "保存游戏状态onGame", "选择浣熊",
                             "选择菜拉面", "当前目标鱼类为螃蟹", "保存角色矩阵DataManager"})
        EXPECT_TRUE(Logged(line)) << line;

    data.InitMainFish();
    EXPECT_TRUE(Logged("已经清空当前目标鱼类"));
    // Clearing leaves no value at all, which is not the same as an empty name.
    EXPECT_FALSE(MainOnDisk().mainFish.has_value());

    // This record was read before the main fish was cleared and still names one, so saving it has
    // to replace the whole stored record.
    saved.gold = 7;
    data.SaveGameData(saved);
    EXPECT_EQ(data.GetGameData(), saved);
    data.SaveSystemData(SystemData{"1.0"});
    EXPECT_EQ(data.GetSystemData().DataVersion, "1.0");
}

// A save that rewrote equal content would also push the previous state out of the backup, so such
// a change must touch neither file.
TEST_F(DataManagerTest, AChangeThatChangesNothingLeavesTheFilesAsTheyAre) {
    DataManager& data = Start();
    data.SaveGold(3);  // a backup exists from here on
    // An atomic replace gives the file a new inode: the same inode means no write.
    auto inode = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto mainInode = inode(MainPath());
    const std::string main = Bytes(MainPath()), backup = Bytes(BackupPath());
    // The entries run one after another on the same data, and each repeats what the initial
    // content or SaveGold(3) already set. An entry that really changed something would also upset
    // the checks of those after it.
    const struct {
        const char* what;
        std::function<void()> change;
    } sameAsBefore[] = {
        {"the state it is in", [&] { data.SaveGameState(GameState::onTitle); }},
        {"every dish back to its first phase", [&] { data.InitDish(); }},
        {"the cooking times cleared", [&] { data.InitMakeTimeAndAllTime(); }},
        {"one dish back to its first phase", [&] { data.InitDishPhase("鱿鱼寿司"); }},
        {"the gold it has", [&] { data.SaveGold(3); }},
        {"no fish", [&] { data.RequireFish("虾", 0); }},
        {"the record as read", [&] { data.SaveGameData(data.GetGameData()); }},
        {"a dish as it is", [&] { data.UpdateDishData(*data.GetDishData("拉面")); }},
    };
    for (const auto& c : sameAsBefore) {
        c.change();
        EXPECT_EQ(inode(MainPath()), mainInode) << c.what;
        EXPECT_EQ(Bytes(MainPath()), main) << c.what;
        EXPECT_EQ(Bytes(BackupPath()), backup) << c.what;
    }
    EXPECT_TRUE(Logged("保存游戏状态onTitle"));  // the operation still says what it did
    data.SaveGold(4);
    // A real change does give a new inode, which shows that the check above can notice a write.
    EXPECT_NE(inode(MainPath()), mainInode);
    EXPECT_EQ(MainOnDisk().gold, 4);
    // The backup is the main file as it was just before this save, with gold 3.
    EXPECT_EQ(Bytes(BackupPath()), main);
}

// A second DataManager marks its own object for destruction and leaves Instance pointing at the
// first, so the data in use is not replaced when a scene brings its own copy.
TEST_F(DataManagerTest, ACopyInALaterSceneYieldsToTheFirst) {
    DataManager& first = Start();
    first.SaveGold(5);
    engine::GameObject& later = world().CreateObject("DataManager");
    later.AddComponent<DataManager>();
    // The object is only marked here and can still be read through the reference; after the next
    // frame it must not be used.
    EXPECT_TRUE(later.destroyPending());
    EXPECT_EQ(&DataManager::Instance(), &first);
    EXPECT_TRUE(first.gameObject().keptAcrossScenes());
    Frames(1);
    EXPECT_EQ(DataManager::Instance().GetGameData().gold, 5);
}

}  // namespace
