#include "save/DataManager.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "save/DamagedSaveFile.h"
#include "save/IOHelper.h"
#include "save/InitialContent.h"
#include "save/SaveBackup.h"
#include "save/SaveError.h"

namespace save {

namespace {

std::string Number(double value) {
    return engine::FormatNumber(value);
}

template <class List>
auto FindByName(List& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& item) { return item.name == name; });
}

void RemoveFileLogged(const std::string& path, const char* removedLine, const char* missingLine) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Log(missingLine);
        return;
    }
    if (std::filesystem::remove(path, ec) && !ec) {
        engine::Log(removedLine);
    } else {
        engine::LogWarning("无法删除 " + path + ": " + ec.message());
    }
}

// Sets a flag for the length of a scope.
class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag_ = false; }

  private:
    bool& flag_;
};

}  // namespace

void DataManager::Awake() {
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
        return;
    }
    if (!IOHelper::IsFileExists(systemDataPath)) {
        WriteSystemData(SystemData{dataVersion});
    } else if (auto stored = LoadSystemData(); stored && stored->DataVersion != dataVersion) {
        engine::Log("存档版本不一样" + stored->DataVersion + " " + dataVersion);
        DeleteData();
        WriteSystemData(SystemData{dataVersion});
    }
    if (!IOHelper::IsFileExists(gameDataPath)) {
        CreateFreshGameData();
    } else {
        // Read once now, so a damaged file is found and kept aside before play starts.
        (void)LoadGameData();
    }
}

// ---- main file ----------------------------------------------------------------------------

std::optional<GameData> DataManager::LoadGameData() {
    try {
        return IOHelper::GetData<GameData>(gameDataPath);
    } catch (const SaveError& error) {
        RecoverGameData(error.what());
        return std::nullopt;
    }
}

bool DataManager::WriteGameData(const GameData& data) {
    SaveBackup backup(gameDataPath, BackupPath());
    const bool staged = IOHelper::IsFileExists(gameDataPath) && backup.Stage();
    try {
        IOHelper::SetData(gameDataPath, data);
    } catch (const SaveError& error) {
        engine::LogWarning("存档写入失败，原存档保持不变: " + gameDataPath + ": " + error.what());
        return false;
    }
    if (staged && !backup.Commit()) engine::LogWarning("存档备份无法更新: " + BackupPath());
    return true;
}

template <class Change>
bool DataManager::ChangeGameData(Change&& change) {
    std::optional<GameData> data = LoadGameData();
    if (!data || !change(*data)) return false;
    return WriteGameData(*data);
}

void DataManager::RecoverGameData(const std::string& problem) {
    if (recovering_) {
        engine::LogWarning("恢复存档时再次失败: " + problem);
        return;
    }
    ScopedFlag guard(recovering_);
    if (IOHelper::IsFileExists(gameDataPath)) {
        const auto aside = KeepDamagedCopy(gameDataPath);
        if (!aside) {
            // Never overwrite a file that could not be kept; play goes on without saving.
            engine::LogWarning("存档文件无法读取，也无法移开，暂不写入: " + gameDataPath + ": " +
                               problem);
            return;
        }
        engine::LogWarning("存档文件无法读取，已移到 " + *aside + ": " + problem);
        switch (RestoreFromBackup()) {
            case Restore::done:
                return;
            case Restore::failed:
                return;  // the damaged file stays; the next operation tries again
            case Restore::noGoodBackup:
                break;
        }
        std::error_code ec;
        if (!std::filesystem::remove(gameDataPath, ec) || ec) {
            engine::LogWarning("存档文件无法移开，暂不写入: " + gameDataPath + ": " + ec.message());
            return;
        }
    } else {
        engine::LogWarning("找不到存档文件，重新创建: " + gameDataPath);
    }
    CreateFreshGameData();
}

DataManager::Restore DataManager::RestoreFromBackup() {
    const std::string backupPath = BackupPath();
    if (!IOHelper::IsFileExists(backupPath)) return Restore::noGoodBackup;
    try {
        (void)IOHelper::GetData<GameData>(backupPath);
    } catch (const SaveError& error) {
        const auto aside = KeepDamagedCopy(backupPath);
        std::error_code ec;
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
    if (WriteGameData(GameData{})) InitData();
}

GameData DataManager::GetGameData() {
    if (auto data = LoadGameData()) return *data;
    // The file was recovered, or could not be: hand out what the game continues from.
    for (const std::string& path : {gameDataPath, BackupPath()}) {
        try {
            return IOHelper::GetData<GameData>(path);
        } catch (const SaveError&) {
        }
    }
    return MakeInitialGameData();
}

void DataManager::SaveGameData(const GameData& gameData) {
    // Read first: the current file must be a good copy before it becomes the backup, and a
    // damaged one is kept aside rather than overwritten.
    if (LoadGameData()) WriteGameData(gameData);
}

// ---- version file -------------------------------------------------------------------------

std::optional<SystemData> DataManager::LoadSystemData() {
    try {
        return IOHelper::GetData<SystemData>(systemDataPath);
    } catch (const SaveError& error) {
        RecoverSystemData(error.what());
        return std::nullopt;
    }
}

bool DataManager::WriteSystemData(const SystemData& data) {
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
        return IOHelper::GetData<SystemData>(systemDataPath);
    } catch (const SaveError&) {
        return SystemData{dataVersion};
    }
}

void DataManager::SaveSystemData(const SystemData& systemData) {
    if (LoadSystemData()) WriteSystemData(systemData);
}

// ---- whole files --------------------------------------------------------------------------

void DataManager::DeleteData() {
    RemoveFileLogged(gameDataPath, "已经删除存档文件", "找不到存档文件");
    // The backup is a copy of the main file: a deleted save must not come back from it.
    std::error_code ec;
    std::filesystem::remove(BackupPath(), ec);
    std::filesystem::remove(BackupPath() + ".new", ec);
    RemoveFileLogged(systemDataPath, "已经删除系统数据文件", "找不到系统数据文件");
}

void DataManager::RemakeData() {
    DeleteData();
    CheckData();
}

void DataManager::InitData() {
    for (const auto& fish : InitialFishes()) CreateFishData(std::string(fish.name), fish.number);
    for (const auto& dish : InitialDishes())
        CreateDishData(std::string(dish.name), dish.price, dish.isLock,
                       std::vector<std::string>(dish.fishes.begin(), dish.fishes.end()));
}

void DataManager::CreateFishData(const std::string& name, int num) {
    ChangeGameData([&](GameData& data) {
        if (FindByName(data.listFishes, name) != data.listFishes.end()) {
            engine::Log("已经有该鱼，无需创建" + name);
            return false;
        }
        data.listFishes.emplace_back(name, num);
        engine::Log("创建" + name);
        return true;
    });
}

void DataManager::CreateDishData(const std::string& name, int price, bool isLock,
                                 const std::vector<std::string>& fishes) {
    ChangeGameData([&](GameData& data) {
        if (FindByName(data.playerMenu, name) != data.playerMenu.end()) {
            engine::Log("已经有该菜，无需创建" + name);
            return false;
        }
        data.playerMenu.emplace_back(name, price, isLock, fishes);
        engine::Log("创建" + name);
        return true;
    });
}

// ---- dishes and fish ----------------------------------------------------------------------

std::optional<Dish> DataManager::GetDishData(const std::string& dishName) {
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
        entry.curPhase = dish.curPhase;
        entry.isLock = dish.isLock;
        if (!WriteGameData(*data)) return;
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
    if (written) InitMakeTimeAndAllTime();
}

bool DataManager::UnlockDish(const std::string& dishName) {
    return ChangeGameData([&](GameData& data) {
        const auto it = FindByName(data.playerMenu, dishName);
        if (it == data.playerMenu.end()) return false;
        if (!it->isLock) {
            engine::Log("玩家已经解锁该菜" + dishName);
            return false;
        }
        it->isLock = false;
        engine::Log("成功解锁" + dishName);
        return true;
    });
}

void DataManager::RequireFish(const std::string& fishName, int num) {
    ChangeGameData([&](GameData& data) {
        const auto it = FindByName(data.listFishes, fishName);
        if (it == data.listFishes.end()) return false;
        const long long sum = static_cast<long long>(it->number) + num;
        it->number = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
        engine::Log("获得" + fishName + "数量" + Number(num));
        return true;
    });
}

// ---- single fields ------------------------------------------------------------------------

void DataManager::SaveGold(int num) {
    ChangeGameData([&](GameData& data) {
        data.gold = num;
        engine::Log("当前金币数量" + Number(data.gold));
        return true;
    });
}

void DataManager::AddPlayTimes(int num) {
    ChangeGameData([&](GameData& data) {
        data.playGameTimes += num;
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
        data.makeTime = curMakeTime;
        data.allTime += curAllTime;
        engine::Log("当前制作时间为:" + Number(data.makeTime));
        engine::Log("当前总时间为:" + Number(data.allTime));
        return true;
    });
}

void DataManager::InitMakeTimeAndAllTime() {
    ChangeGameData([](GameData& data) {
        data.makeTime = 0.0f;
        data.allTime = 0.0f;
        engine::Log("当前制作时间为:" + Number(data.makeTime));
        engine::Log("当前总时间为:" + Number(data.allTime));
        return true;
    });
}

}  // namespace save
