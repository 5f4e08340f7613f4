#include "save/DataManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/CopyAside.h"
#include "engine/io/DataFolder.h"
#include "save/Counters.h"
#include "save/DamagedSaveFile.h"
#include "save/DataVersion.h"
#include "save/IOHelper.h"
#include "save/InitialContent.h"
#include "save/SaveBackup.h"
#include "save/SaveError.h"
#include "save/SaveRepair.h"

namespace save {

namespace {

std::string Number(double value) {
    return engine::FormatNumber(value);
}

// Gives the first entry with that name, or end() when there is none, so callers compare with end()
// before they use the result.
template <class List>
auto FindByName(List& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& item) { return item.name == name; });
}

void RemoveFileLogged(const std::string& path, const char* removedLine, const char* missingLine) {
    // The error_code overloads report a file system error through ec instead of throwing, so a
    // failed removal ends in a warning and the caller goes on.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log(missingLine);
        return;
    }
    if (std::filesystem::remove(path, ec) && !ec) {
        engine::Log(removedLine);
    } else {
        engine::LogWarning("无法删除 " + path + ": " + ec.message());
    }
}

// Something (a file, a link even when dangling, a pipe, a folder) has this name.
bool AnythingAt(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

// Sets a flag for the length of a scope.
class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    // Runs on each way out of the scope, early returns and exceptions included. It sets false
    // rather than the value the flag had before.
    ~ScopedFlag() { flag_ = false; }

  private:
    bool& flag_;
};

}  // namespace

void DataManager::Awake() {
    // An object that fails the claim leaves here, before it has paths and before it touches the
    // files.
    if (!ClaimPersistentInstance()) return;
    const std::string folder = engine::DataFolder() + "/Save";
    gameDataPath = folder + "/GameData.sav";
    systemDataPath = folder + "/SystemData.sav";
    CheckData();
}

// ---- start-up -----------------------------------------------------------------------------

void DataManager::CheckData() {
    try {
        IOHelper::CreateDirectory(std::filesystem::path(gameDataPath).parent_path().string());
    } catch (const SaveError& error) {
        engine::LogWarning("存档文件夹无法创建: " + gameDataPath + ": " + error.what());
        HoldInMemory(MakeInitialGameData(), error.what());
        return;
    }
    if (!IOHelper::IsFileExists(systemDataPath)) {
        WriteSystemData(SystemData{dataVersion});
    } else if (auto stored = LoadSystemData(); stored && stored->DataVersion != dataVersion) {
        engine::Log("存档版本不一样" + stored->DataVersion + " " + dataVersion);
        if (!KeepOldVersionAside(stored->DataVersion)) {
            // The remake would destroy the only copy: nothing on disk is replaced this run.
            writesBlocked_ = true;
            HoldInMemory(MakeInitialGameData(), "the progress of the other version stays as it is");
            return;
        }
        DeleteData();
        WriteSystemData(SystemData{dataVersion});
    }
    if (!IOHelper::IsFileExists(gameDataPath)) {
        if (held_) return;
        // A first start: nothing at either name. Otherwise the main file is gone or is not a
        // file (a dangling link, a pipe) while the backup may hold the progress.
        if (!AnythingAt(gameDataPath) && !AnythingAt(BackupPath()))
            CreateFreshGameData();
        else
            RecoverGameData("no save file");
        return;
    }
    // Read once now, so a damaged file is found and kept aside before play starts, and a
    // repaired record is written at once (without becoming the backup).
    if (auto data = LoadGameData(); data && !diskCopyGood_ && !held_) WriteGameData(*data);
}

bool DataManager::KeepOldVersionAside(const std::string& version) {
    // With no main file there is no progress to lose, so the caller may go on with the remake.
    if (!IOHelper::IsFileExists(gameDataPath)) return true;
    // The version passed IsWellFormedVersion: digits and dots only, safe in a file name.
    const auto aside = engine::KeepCopyAside(gameDataPath, "old-version-" + version, 0);
    if (!aside) {
        engine::LogWarning("存档版本不一样，旧存档无法保留，本次不重建存档: " + gameDataPath);
        return false;
    }
    engine::LogWarning("存档版本不一样，旧存档已保留为 " + *aside + "，重新建立存档");
    return true;
}

// ---- main file ----------------------------------------------------------------------------

std::optional<GameData> DataManager::LoadGameData() {
    // Held progress is newer than the file, so it wins until a write succeeds. Reading the file
    // here would lose the changes made since the failed write.
    if (held_) return held_;
    GameData data;
    try {
        data = IOHelper::GetData<GameData>(gameDataPath);
    } catch (const SaveError& error) {
        RecoverGameData(error.what());
        // Nothing is returned even when the recovery has put a readable file in place. The caller
        // has to read again, as GetGameData does.
        return std::nullopt;
    }
    if (creatingFresh_) {
        diskCopyGood_ = true;
        return data;
    }
    const RepairReport report = RepairGameData(data);
    // A repaired record differs from the file it came from. Marking the file as not good keeps it
    // from becoming the backup and makes AlreadyOnDisk ask for a write.
    diskCopyGood_ = report.empty();
    if (!report.empty()) {
        for (const auto& name : report.createdFish) engine::Log("创建" + name);
        for (const auto& name : report.createdDishes) engine::Log("创建" + name);
        engine::LogWarning("存档内容不完整或超出范围，已修补: " + report.Summary());
    }
    return data;
}

bool DataManager::AlreadyOnDisk(const GameData& before, const GameData& after) const {
    // Equal records are not enough. After a repair both sides hold the repaired values while the
    // file does not, and with held_ set the file lags behind memory: setting gold from 5 to 5 then
    // still writes, which gives the held progress another try.
    return after == before && diskCopyGood_ && !held_ && !damagedNotKept_ && !writesBlocked_;
}

bool DataManager::WriteGameData(const GameData& data) {
    // Tested before anything else, so a blocked run neither moves nor replaces a file. False means
    // the record is not on disk; it is held, and LoadGameData hands it out from then on.
    if (writesBlocked_) {
        HoldInMemory(data, "the files on disk are kept as they are in this run");
        return false;
    }
    if (damagedNotKept_) {
        // A damaged file is never overwritten before it has been kept aside.
        const auto aside = KeepDamagedCopy(gameDataPath);
        if (!aside) {
            HoldInMemory(data, "the damaged save could not be kept aside");
            return false;
        }
        engine::LogWarning("存档文件无法读取，已移到 " + *aside);
        // Cleared once the copy exists. If the write below then fails, the next attempt does not
        // make a second copy of the same file.
        damagedNotKept_ = false;
    }
    SaveBackup backup(gameDataPath, BackupPath());
    // Staged while the main file still has the previous record, and committed only after the new
    // one is written. A file not known to be good is not staged, so the earlier backup survives
    // it.
    const bool staged = diskCopyGood_ && IOHelper::IsFileExists(gameDataPath) && backup.Stage();
    try {
        IOHelper::SetData(gameDataPath, data);
    } catch (const SaveError& error) {
        HoldInMemory(data, error.what());
        return false;
    }
    if (staged && !backup.Commit()) engine::LogWarning("存档备份无法更新: " + BackupPath());
    diskCopyGood_ = true;
    // The disk has caught up, so the next load reads the file again instead of the memory copy.
    held_.reset();
    if (writeFailing_) {
        writeFailing_ = false;
        engine::Log("存档又可以写入了: " + gameDataPath);
    }
    return true;
}

void DataManager::HoldInMemory(const GameData& data, const std::string& why) {
    held_ = data;
    saveFailed_ = true;
    if (writeFailing_) return;  // one warning for a run of failed writes, not one per change
    writeFailing_ = true;
    engine::LogWarning("存档写入失败，原存档保持不变，进度暂存在内存中，下次变化时再试: " +
                       gameDataPath + ": " + why);
}

template <class Change>
bool DataManager::ChangeGameData(Change&& change) {
    std::optional<GameData> data = LoadGameData();
    if (!data) return false;
    const GameData before = *data;
    // The callback returns false to drop its edits, for instance when the named entry does not
    // exist. Since it worked on a copy, nothing needs undoing.
    if (!change(*data)) return false;
    // Each write is a synced atomic replace, the slowest step of a change: skip what changes
    // nothing (entering the title resets dishes and times that are mostly reset already).
    if (!AlreadyOnDisk(before, *data)) WriteGameData(*data);
    // True means that the change was applied, not that it reached the disk: after a failed write
    // it lives in held_.
    return true;
}

void DataManager::RecoverGameData(const std::string& problem) {
    if (recovering_) {
        engine::LogWarning("恢复存档时再次失败: " + problem);
        return;
    }
    ScopedFlag guard(recovering_);
    diskCopyGood_ = false;
    const bool damagedInPlace = IOHelper::IsFileExists(gameDataPath);
    if (damagedInPlace) {
        const auto aside = KeepDamagedCopy(gameDataPath);
        if (!aside) {
            // Never overwrite a file that could not be kept; play goes on in memory.
            engine::LogWarning("存档文件无法读取，也无法移开，暂不写入: " + gameDataPath + ": " +
                               problem);
            damagedNotKept_ = true;
            HoldInMemory(ContinuationData(), "the damaged save could not be kept aside");
            return;
        }
        engine::LogWarning("存档文件无法读取，已移到 " + *aside + ": " + problem);
    } else if (AnythingAt(gameDataPath)) {
        // A dangling link, a pipe or a folder: nothing there to keep aside or to read.
        engine::LogWarning("存档位置不是文件，不会读取它: " + gameDataPath + ": " + problem);
    } else {
        engine::LogWarning("找不到存档文件: " + gameDataPath + ": " + problem);
    }
    // The backup, when it reads, is what play goes on from; a fresh record never replaces it.
    switch (RestoreFromBackup()) {
        case Restore::done:
            return;
        case Restore::failed:
            // What is in place stays (a damaged file is kept aside); play goes on in memory.
            HoldInMemory(ContinuationData(), "the backup could not be put in place");
            return;
        case Restore::noGoodBackup:
            break;
    }
    std::error_code ec;
    if (damagedInPlace && (!std::filesystem::remove(gameDataPath, ec) || ec)) {
        HoldInMemory(MakeInitialGameData(), "the damaged save could not be removed");
        return;
    }
    CreateFreshGameData();
}

// The two failures differ for the caller: noGoodBackup leads to a fresh record, while failed means
// a readable backup exists but could not be copied, so play continues from its contents in memory.
DataManager::Restore DataManager::RestoreFromBackup() {
    const std::string backupPath = BackupPath();
    if (!IOHelper::IsFileExists(backupPath)) return Restore::noGoodBackup;
    // The parsed record is thrown away. This read only shows that the backup is readable; its
    // bytes are then copied as they are, and the next LoadGameData does any repair.
    try {
        (void)IOHelper::GetData<GameData>(backupPath);
    } catch (const SaveError& error) {
        const auto aside = KeepDamagedCopy(backupPath);
        std::error_code ec;
        // Removed only when a copy was kept; otherwise the unreadable backup stays where it is.
        if (aside) std::filesystem::remove(backupPath, ec);
        engine::LogWarning("存档备份也无法读取" + (aside ? "，已移到 " + *aside : std::string()) +
                           ": " + error.what());
        return Restore::noGoodBackup;
    }
    // Replacing the damaged main file atomically: at every moment one of the two is in place.
    const auto bytes = engine::ReadWholeFile(backupPath);
    if (!bytes || !engine::WriteFileAtomically(gameDataPath, *bytes)) {
        engine::LogWarning("存档备份无法复制: " + backupPath);
        return Restore::failed;
    }
    engine::LogWarning("已从备份恢复存档: " + backupPath);
    return Restore::done;
}

void DataManager::CreateFreshGameData() {
    // As at the first start: an empty record, then one creation after the other (the record
    // is incomplete on purpose until InitData has run, so it is not repaired meanwhile).
    ScopedFlag fresh(creatingFresh_);
    WriteGameData(GameData{});
    // If the write above failed, the empty record is in held_. InitData then fills that one and
    // tries the disk again, so the game has its fish and dishes either way.
    InitData();
}

// Builds a record to play on with and writes nothing: the repaired backup if it can be read,
// otherwise the initial content. The caller decides whether to hold it.
GameData DataManager::ContinuationData() {
    try {
        GameData data = IOHelper::GetData<GameData>(BackupPath());
        (void)RepairGameData(data);
        return data;
    } catch (const SaveError&) {
        return MakeInitialGameData();
    }
}

GameData DataManager::GetGameData() {
    if (auto data = LoadGameData()) return *data;
    // Recovery may have ended in memory, and then held_ is the current progress whatever the file
    // contains.
    if (held_) return *held_;
    // The file was recovered: hand out what the game continues from.
    try {
        GameData data = IOHelper::GetData<GameData>(gameDataPath);
        (void)RepairGameData(data);
        return data;
    } catch (const SaveError&) {
    }
    return ContinuationData();
}

void DataManager::SaveGameData(const GameData& gameData) {
    // Read first: the current file must be a good copy before it becomes the backup, and a
    // damaged one is kept aside rather than overwritten.
    if (const auto data = LoadGameData(); data && !AlreadyOnDisk(*data, gameData))
        WriteGameData(gameData);
}

// ---- version file -------------------------------------------------------------------------

std::optional<SystemData> DataManager::LoadSystemData() {
    try {
        SystemData data = IOHelper::GetData<SystemData>(systemDataPath);
        // The check matters because a mismatch in CheckData wipes the progress. An empty version
        // would differ from dataVersion too, yet it must not count as another version.
        if (IsWellFormedVersion(data.DataVersion)) return data;
        // Null, empty or words: damage, not another version.
        RecoverSystemData("DataVersion is not a version");
    } catch (const SaveError& error) {
        RecoverSystemData(error.what());
    }
    return std::nullopt;
}

bool DataManager::WriteSystemData(const SystemData& data) {
    if (writesBlocked_) return false;
    try {
        IOHelper::SetData(systemDataPath, data);
        return true;
    } catch (const SaveError& error) {
        engine::LogWarning("系统数据写入失败，原文件保持不变: " + systemDataPath + ": " +
                           error.what());
        return false;
    }
}

void DataManager::RecoverSystemData(const std::string& problem) {
    if (IOHelper::IsFileExists(systemDataPath)) {
        const auto aside = KeepDamagedCopy(systemDataPath);
        if (!aside) {
            engine::LogWarning("系统数据文件无法读取，也无法移开，暂不写入: " + systemDataPath +
                               ": " + problem);
            // The unreadable file is left in place, as writing now would destroy its only copy.
            // GetSystemData then falls back to the current version.
            return;
        }
        engine::LogWarning("系统数据文件无法读取，已移到 " + *aside + ": " + problem);
    } else {
        engine::LogWarning("找不到系统数据文件，重新创建: " + systemDataPath);
    }
    // Replaces the damaged file atomically.
    WriteSystemData(SystemData{dataVersion});
}

SystemData DataManager::GetSystemData() {
    if (auto data = LoadSystemData()) return *data;
    try {
        SystemData data = IOHelper::GetData<SystemData>(systemDataPath);
        if (IsWellFormedVersion(data.DataVersion)) return data;
    } catch (const SaveError&) {
    }
    return SystemData{dataVersion};
}

void DataManager::SaveSystemData(const SystemData& systemData) {
    // Loading first sends a damaged file through recovery, so it is kept aside before anything
    // replaces it.
    if (LoadSystemData()) WriteSystemData(systemData);
}

// ---- whole files --------------------------------------------------------------------------

void DataManager::DeleteData() {
    // A deliberate wipe: progress held in memory goes too.
    held_.reset();
    // The flags described the file that is about to go. With diskCopyGood_ cleared, the next write
    // stages no backup from it.
    diskCopyGood_ = damagedNotKept_ = false;
    RemoveFileLogged(gameDataPath, "已经删除存档文件", "找不到存档文件");
    // The backup is a copy of the main file: a deleted save must not come back from it.
    std::error_code ec;
    std::filesystem::remove(BackupPath(), ec);
    // The ".new" file beside the backup goes too, so no second copy of the deleted progress
    // remains.
    std::filesystem::remove(BackupPath() + ".new", ec);
    RemoveFileLogged(systemDataPath, "已经删除系统数据文件", "找不到系统数据文件");
}

void DataManager::RemakeData() {
    // With the files gone, CheckData takes the same path as a first start: it writes the version
    // file, then a fresh record.
    DeleteData();
    CheckData();
}

namespace {

// One creation each: false (and logged) when the entry is there already.
bool AddFish(GameData& data, const std::string& name, int num) {
    // An entry of that name is left untouched, so running the creation again does not reset a fish
    // count the player has changed.
    if (FindByName(data.listFishes, name) != data.listFishes.end()) {
        engine::Log("已经有该鱼，无需创建" + name);
        return false;
    }
    data.listFishes.emplace_back(name, num);
    engine::Log("创建" + name);
    return true;
}

bool AddDish(GameData& data, const std::string& name, int price, bool isLock,
             const std::vector<std::string>& fishes) {
    if (FindByName(data.playerMenu, name) != data.playerMenu.end()) {
        engine::Log("已经有该菜，无需创建" + name);
        return false;
    }
    data.playerMenu.emplace_back(name, price, isLock, fishes);
    engine::Log("创建" + name);
    return true;
}

}  // namespace

void DataManager::InitData() {
    // Every creation applied to one record and written once: each write is a synced replace,
    // and a first start made fourteen of them.
    ChangeGameData([](GameData& data) {
        // The |= operator does not short-circuit, so each entry is tried even after an earlier one
        // was added. When all exist already, changed stays false and nothing is written.
        bool changed = false;
        for (const auto& fish : InitialFishes())
            changed |= AddFish(data, std::string(fish.name), fish.number);
        for (const auto& dish : InitialDishes())
            changed |= AddDish(data, std::string(dish.name), dish.price, dish.isLock,
                               std::vector<std::string>(dish.fishes.begin(), dish.fishes.end()));
        return changed;
    });
}

void DataManager::CreateFishData(const std::string& name, int num) {
    ChangeGameData([&](GameData& data) { return AddFish(data, name, num); });
}

void DataManager::CreateDishData(const std::string& name, int price, bool isLock,
                                 const std::vector<std::string>& fishes) {
    ChangeGameData([&](GameData& data) { return AddDish(data, name, price, isLock, fishes); });
}

// ---- dishes and fish ----------------------------------------------------------------------

std::optional<Dish> DataManager::GetDishData(const std::string& dishName) {
    // Kept in a local because the iterator points into it; the entry is copied out on return.
    // Editing the result changes nothing until it goes through UpdateDishData.
    GameData data = GetGameData();
    const auto it = FindByName(data.playerMenu, dishName);
    if (it == data.playerMenu.end()) return std::nullopt;
    return *it;
}

std::optional<FishData> DataManager::GetFishData(const std::string& fishName) {
    GameData data = GetGameData();
    const auto it = FindByName(data.listFishes, fishName);
    if (it == data.listFishes.end()) return std::nullopt;
    return *it;
}

void DataManager::UpdateDishData(const Dish& dish) {
    std::optional<GameData> data = LoadGameData();
    if (!data) return;
    for (Dish& entry : data->playerMenu) {
        if (entry.name != dish.name) continue;
        // Taken per matching entry, just before the edit, so AlreadyOnDisk judges this entry
        // alone. Entries that share the name are each updated and written in turn, until a write
        // fails.
        const GameData before = *data;
        // Only the phase and the lock are taken over; a different price or fish list in the
        // argument is ignored.
        entry.curPhase = dish.curPhase;
        entry.isLock = dish.isLock;
        if (!AlreadyOnDisk(before, *data) && !WriteGameData(*data)) return;
    }
}

void DataManager::InitDishPhase(const std::string& dishName) {
    if (auto dish = GetDishData(dishName)) {
        dish->curPhase = 0;
        UpdateDishData(*dish);
    }
}

void DataManager::InitDish() {
    engine::Log("初始化全部菜的进度");
    const bool written = ChangeGameData([](GameData& data) {
        for (Dish& dish : data.playerMenu) dish.curPhase = 0;
        return true;
    });
    // The times are reset in a second change of their own, and only if the first found a record to
    // work on.
    if (written) InitMakeTimeAndAllTime();
}

bool DataManager::UnlockDish(const std::string& dishName) {
    return ChangeGameData([&](GameData& data) {
        const auto it = FindByName(data.playerMenu, dishName);
        if (it == data.playerMenu.end()) return false;
        // A dish that is already unlocked gives false, like an unknown one, so true tells the
        // caller that this call did the unlocking.
        if (!it->isLock) {
            engine::Log("玩家已经解锁该菜" + dishName);
            return false;
        }
        it->isLock = false;
        engine::Log("成功解锁" + dishName);
        return true;
    });
}

namespace {

// False (nothing changed) when there is no fish of that name.
bool AddToFishStock(GameData& data, const std::string& fishName, int num) {
    const auto it = FindByName(data.listFishes, fishName);
    if (it == data.listFishes.end()) return false;
    it->number = std::max(0, SaturatingAdd(it->number, num));
    engine::Log("获得" + fishName + "数量" + Number(num));
    return true;
}

void SetGold(GameData& data, int num) {
    data.gold = std::max(0, num);
    engine::Log("当前金币数量" + Number(data.gold));
}

}  // namespace

void DataManager::RequireFish(const std::string& fishName, int num) {
    ChangeGameData([&](GameData& data) { return AddToFishStock(data, fishName, num); });
}

void DataManager::SaveCatch(const std::string& fishName, int gold) {
    ChangeGameData([&](GameData& data) {
        (void)AddToFishStock(data, fishName, 1);
        SetGold(data, gold);
        return true;
    });
}

// ---- single fields ------------------------------------------------------------------------

void DataManager::SaveGold(int num) {
    ChangeGameData([&](GameData& data) {
        SetGold(data, num);
        return true;
    });
}

void DataManager::AddPlayTimes(int num) {
    ChangeGameData([&](GameData& data) {
        data.playGameTimes = std::max(0, SaturatingAdd(data.playGameTimes, num));
        engine::Log("当前游玩次数" + Number(data.playGameTimes));
        return true;
    });
}

void DataManager::SaveGameState(GameState state) {
    ChangeGameData([&](GameData& data) {
        data.gameState = state;
        engine::Log("保存游戏状态" + GameStateName(state));
        return true;
    });
}

void DataManager::SaveSelectRole(const std::string& roleName) {
    ChangeGameData([&](GameData& data) {
        data.roleName = roleName;
        engine::Log("选择" + roleName);
        return true;
    });
}

void DataManager::SaveSelectDish(const std::string& dishName) {
    ChangeGameData([&](GameData& data) {
        data.selectDishName = dishName;
        engine::Log("选择菜" + dishName);
        return true;
    });
}

void DataManager::SaveMainFish(const std::string& fishName) {
    ChangeGameData([&](GameData& data) {
        data.mainFish = fishName;
        engine::Log("当前目标鱼类为" + fishName);
        return true;
    });
}

void DataManager::InitMainFish() {
    ChangeGameData([](GameData& data) {
        // Leaves the field without a value, which is not the same as holding an empty name.
        data.mainFish.reset();
        engine::Log("已经清空当前目标鱼类");
        return true;
    });
}

void DataManager::SaveRoleTransform(engine::Vec3 pos, engine::Vec3 scale, engine::Vec3 rotate) {
    ChangeGameData([&](GameData& data) {
        data.rolePos = POINT3(pos.x, pos.y, pos.z);
        data.roleScale = POINT3(scale.x, scale.y, scale.z);
        data.roleRotate = POINT3(rotate.x, rotate.y, rotate.z);
        engine::Log("保存角色矩阵" + gameObject().name());
        return true;
    });
}

void DataManager::SaveMakeTimeAndAllTime(float curMakeTime, float curAllTime) {
    ChangeGameData([&](GameData& data) {
        // The make time is replaced because the timer carries it from station to station, while
        // the allowance adds up. Two stations of 60 s that record 40 and then 75 leave makeTime at
        // 75 and allTime at 120.
        data.makeTime = curMakeTime;
        data.allTime += curAllTime;
        engine::Log("当前制作时间为:" + Number(data.makeTime));
        engine::Log("当前总时间为:" + Number(data.allTime));
        return true;
    });
}

void DataManager::InitMakeTimeAndAllTime() {
    ChangeGameData([](GameData& data) {
        // Both go back together: allTime is a running sum, so leaving it would count the previous
        // dish's allowance towards the next.
        data.makeTime = 0.0f;
        data.allTime = 0.0f;
        engine::Log("当前制作时间为:" + Number(data.makeTime));
        engine::Log("当前总时间为:" + Number(data.allTime));
        return true;
    });
}

}  // namespace save
