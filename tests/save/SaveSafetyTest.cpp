// Data safety: atomic writes, the backup of the last good main file, damaged files kept aside.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "engine/io/CopyAside.h"
#include "engine/io/Preferences.h"
#include "save/DamagedSaveFile.h"
#include "save/InitialContent.h"
#include "save/SaveKey.h"
#include "save/SaveTestFixture.h"

namespace {

using namespace save;
namespace fs = std::filesystem;

using SaveSafetyTest = SaveTest;

TEST_F(SaveSafetyTest, EachWriteKeepsThePreviousGoodCopyAsBackup) {
    DataManager& data = Start();
    const std::string initial = Bytes(MainPath());
    data.SaveGold(7);
    EXPECT_EQ(Bytes(BackupPath()), initial);
    const std::string withSeven = Bytes(MainPath());
    data.SaveGold(9);
    EXPECT_EQ(Bytes(BackupPath()), withSeven);
    EXPECT_EQ(IOHelper::GetData<GameData>(BackupPath()).gold, 7);
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.bak.").size(),
              0u);  // no staging left
}

TEST_F(SaveSafetyTest, AFailedWriteLeavesThePreviousSaveWhole) {
    DataManager& data = Start();
    data.SaveGold(7);
    const std::string main = Bytes(MainPath()), backup = Bytes(BackupPath());
    // The temporary file cannot be created (as on a full disk): the files on disk stay as they
    // are, and play goes on with the change held in memory.
    fs::create_directory(MainPath() + ".tmp");
    data.SaveGold(8);
    EXPECT_TRUE(data.UnlockDish("虾生寿司"));
    EXPECT_TRUE(Logged("存档写入失败"));
    EXPECT_TRUE(Bytes(MainPath()) == main);
    EXPECT_TRUE(Bytes(BackupPath()) == backup);
    EXPECT_EQ(data.GetGameData().gold, 8);
    EXPECT_FALSE(data.GetDishData("虾生寿司")->isLock);
    fs::remove(MainPath() + ".tmp");

    // A crash mid-write leaves a partial temporary file beside an intact save.
    savetest::WriteBytes(MainPath() + ".tmp", main.substr(0, 10));
    EXPECT_EQ(Start().GetGameData().gold, 7);
    Start().SaveGold(8);
    EXPECT_EQ(MainOnDisk().gold, 8);
}

TEST_F(SaveSafetyTest, DamagedMainFileAtStartIsKeptAsideAndTheBackupUsed) {
    Start().SaveGold(7);
    Start().SaveGold(9);  // backup: gold 7
    savetest::WriteBytes(MainPath(), "not a save");
    DataManager& data = Start();
    const auto damaged = savetest::FilesStartingWith(SaveFolder(), "GameData.sav.damaged-");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(Bytes(damaged[0]), "not a save");
    EXPECT_TRUE(Logged("存档文件无法读取，已移到"));
    EXPECT_TRUE(Logged("已从备份恢复存档"));
    EXPECT_EQ(data.GetGameData().gold, 7);
}

TEST_F(SaveSafetyTest, AMainFileThatIsGoneOrNotAFileIsRecoveredFromTheBackup) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> replace;
    };
    const std::vector<Case> cases{
        {"missing", [](const std::string&) {}},
        {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(SaveFolder());
        Start().SaveGold(7);
        Start().SaveGold(9);  // backup: gold 7
        const std::string backup = Bytes(BackupPath());
        fs::remove(MainPath());
        c.replace(MainPath());
        // A pipe under the temporary name must not block the write either.
        ASSERT_EQ(::mkfifo((MainPath() + ".tmp").c_str(), 0644), 0);
        engine::Logger::Get().ClearMemory();
        ::alarm(10);  // a start that waits on a pipe ends the test instead of hanging it
        DataManager& data = Start();
        ::alarm(0);
        EXPECT_TRUE(Logged("已从备份恢复存档"));
        EXPECT_EQ(data.GetGameData().gold, 7);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(MainPath())));
        EXPECT_EQ(MainOnDisk().gold, 7);
        // The next writes never put a fresh record in place of the backup.
        data.SaveGold(8);
        EXPECT_EQ(IOHelper::GetData<GameData>(BackupPath()).gold, 7);
        EXPECT_TRUE(Bytes(BackupPath()) == backup);
    }
}

TEST_F(SaveSafetyTest, FilesLargerThanAnyRealOneAreKeptAsideAsDamage) {
    Start().SaveGold(7);
    Start().SaveGold(9);  // backup: gold 7
    const std::string huge(1100 * 1024, 'a');
    // Both files hold well-formed content, only far too much of it.
    GameData big = MainOnDisk();
    big.roleName = huge;
    IOHelper::SetData(MainPath(), big);
    const std::string prefsPath = folder_ / "preferences.json";
    savetest::WriteBytes(prefsPath, R"({"HasAgree":{"t":"s","v":")" + huge + R"("}})");

    DataManager& data = Start();
    EXPECT_EQ(data.GetGameData().gold, 7);
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.damaged-").size(), 1u);
    engine::Preferences::Get().Open(prefsPath);
    EXPECT_FALSE(engine::Preferences::Get().HasKey("HasAgree"));
    EXPECT_EQ(savetest::FilesStartingWith(folder_.path(), "preferences.json.damaged-").size(), 1u);
    engine::Preferences::Get().CloseForTests();
}

TEST_F(SaveSafetyTest, RecoveryThatCannotWriteKeepsTheDamagedFileAndTheBackup) {
    Start().SaveGold(7);
    Start().SaveGold(9);  // backup: gold 7
    const std::string backup = Bytes(BackupPath());
    savetest::WriteBytes(MainPath(), "not a save");
    fs::create_directory(MainPath() + ".tmp");  // no file can be written beside the save
    DataManager& data = Start();
    EXPECT_TRUE(Logged("存档备份无法复制"));
    EXPECT_EQ(Bytes(MainPath()), "not a save");
    EXPECT_EQ(Bytes(BackupPath()), backup);
    EXPECT_EQ(data.GetGameData().gold, 7);  // the last good copy
    fs::remove(MainPath() + ".tmp");
    // The next change writes the progress held in memory; the damaged file was kept aside
    // first, and the backup stays the last good copy.
    data.SaveGold(3);
    EXPECT_EQ(MainOnDisk().gold, 3);
    EXPECT_TRUE(Bytes(BackupPath()) == backup);
    ASSERT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.damaged-").size(), 1u);
}

TEST_F(SaveSafetyTest, DamagedMainFileWithoutAGoodBackupStartsFresh) {
    Start().SaveGold(7);
    const std::string key(SaveKey());
    // Main: valid cipher but JSON of the wrong shape; backup: truncated Base64.
    savetest::WriteBytes(
        MainPath(), savetest::ReferenceBase64(savetest::ReferenceEncrypt(R"({"gold":"7"})", key)));
    savetest::WriteBytes(BackupPath(), Bytes(BackupPath()).substr(1));
    Start();
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.damaged-").size(), 1u);
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.bak.damaged-").size(), 1u);
    EXPECT_EQ(MainOnDisk(), MakeInitialGameData());
    for (const auto& line : engine::Logger::Get().Lines())
        EXPECT_EQ(line.text.find(key), std::string::npos);
}

TEST_F(SaveSafetyTest, DamagedVersionFileIsKeptAsideAndTheMainFileKept) {
    Start().SaveGold(7);
    const std::string main = Bytes(MainPath());
    savetest::WriteBytes(VersionPath(), "====");
    Start();
    const auto damaged = savetest::FilesStartingWith(SaveFolder(), "SystemData.sav.damaged-");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(Bytes(damaged[0]), "====");
    EXPECT_TRUE(Logged("系统数据文件无法读取"));
    EXPECT_EQ(IOHelper::GetData<SystemData>(VersionPath()).DataVersion, "1.0");
    EXPECT_EQ(Bytes(MainPath()), main);
}

TEST_F(SaveSafetyTest, DamageFoundDuringPlayChangesNothingAndPlayGoesOnFromTheBackup) {
    DataManager& data = Start();
    data.SaveGold(7);  // backup: the initial content
    const std::string wrongKey = savetest::ReferenceBase64(savetest::ReferenceEncrypt(
        savetest::kInitialGameDataJson, "AnotherKeyOfExactlyThirtyTwoByte"));
    struct Case {
        const char* what;
        std::function<void()> operation;
    };
    const std::vector<Case> cases{
        {"UnlockDish", [&] { EXPECT_FALSE(data.UnlockDish("虾生寿司")); }},
        {"SaveGold", [&] { data.SaveGold(100); }},
        {"RequireFish", [&] { data.RequireFish("虾", -1); }},
        {"SaveGameData", [&] { data.SaveGameData(GameData{}); }},
        {"InitDish", [&] { data.InitDish(); }},
    };
    for (const auto& c : cases) {
        const std::string backup = Bytes(BackupPath());
        savetest::WriteBytes(MainPath(), wrongKey);
        c.operation();
        EXPECT_EQ(Bytes(MainPath()), backup)
            << c.what;  // the last good copy, unchanged by the operation
        EXPECT_EQ(data.GetGameData(), MakeInitialGameData()) << c.what;
    }
    // Only the newest few damaged copies are kept.
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "GameData.sav.damaged-").size(),
              std::min(cases.size(), engine::kDamagedCopiesKept));

    // A getter that meets a damaged file hands out what play continues from.
    savetest::WriteBytes(VersionPath(), "");
    EXPECT_EQ(data.GetSystemData().DataVersion, "1.0");
    EXPECT_EQ(savetest::FilesStartingWith(SaveFolder(), "SystemData.sav.damaged-").size(), 1u);
}

TEST(DamagedSaveFile, KeptUnderAUtcTimestampNameWithoutOverwritingAnother) {
    EXPECT_EQ(DamagedFileName("/p/GameData.sav", 1735787045),
              "/p/GameData.sav.damaged-20250102T030405Z");
    savetest::TempFolder folder;
    const std::string path = folder / "GameData.sav";
    savetest::WriteBytes(path, "first");
    const auto first = KeepDamagedCopy(path);
    savetest::WriteBytes(folder / "next", "second");
    fs::rename(folder / "next", path);  // replaced the way saves are written
    const auto second = KeepDamagedCopy(path);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(savetest::ReadBytes(*first), "first");
    EXPECT_EQ(savetest::ReadBytes(*second), "second");
}

}  // namespace

namespace {

TEST(DamagedSaveFile, OnlyTheNewestFewCopiesOfEachFileAreKept) {
    savetest::TempFolder folder;
    const std::string path = folder / "GameData.sav";
    savetest::WriteBytes(path, "damaged");
    // Older copies of this file, one of the backup, and a file someone named by hand.
    const std::vector<std::string> older{".damaged-20200101T000000Z", ".damaged-20200101T000000Z-2",
                                         ".damaged-20200101T000000Z-10",
                                         ".damaged-20210101T000000Z"};
    for (const auto& suffix : older) savetest::WriteBytes(path + suffix, suffix);
    savetest::WriteBytes(path + ".bak.damaged-20190101T000000Z", "backup");
    savetest::WriteBytes(path + ".damaged-by-hand", "mine");

    const auto kept = save::KeepDamagedCopy(path);
    ASSERT_TRUE(kept);
    auto left = savetest::FilesStartingWith(folder.path(), "GameData.sav.damaged-2");
    std::sort(left.begin(), left.end());
    ASSERT_EQ(left.size(), engine::kDamagedCopiesKept);
    EXPECT_EQ(left[0], path + ".damaged-20200101T000000Z-10");
    EXPECT_EQ(left[1], path + ".damaged-20210101T000000Z");
    EXPECT_EQ(left[2], *kept);
    EXPECT_TRUE(fs::exists(path + ".bak.damaged-20190101T000000Z"));
    EXPECT_TRUE(fs::exists(path + ".damaged-by-hand"));
}

}  // namespace

namespace {

TEST(DamagedSaveFile, ManyCopiesWithinOneSecondKeepTheNewest) {
    savetest::TempFolder folder;
    const std::string path = folder / "GameData.sav";
    // More damaged copies than are kept, made one after the other (mostly within one second).
    for (int i = 1; i <= 7; ++i) {
        savetest::WriteBytes(folder / "next", "damaged " + std::to_string(i));
        fs::rename(folder / "next", path);
        ASSERT_TRUE(save::KeepDamagedCopy(path));
    }
    std::vector<std::string> kept;
    for (const auto& copy : savetest::FilesStartingWith(folder.path(), "GameData.sav.damaged-"))
        kept.push_back(savetest::ReadBytes(copy).value_or(""));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"damaged 5", "damaged 6", "damaged 7"}));
}

}  // namespace
