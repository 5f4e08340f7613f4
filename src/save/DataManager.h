#pragma once
// The persistent service that owns the player's progress. It keeps no copy in memory: every
// read decrypts the main save file anew and every change is one read-change-write of the whole
// file, followed by a log line. Records handed out are independent copies.
//
// Data safety: writes replace files atomically; the previous good main file is kept as
// "GameData.sav.bak"; a save file that cannot be read is kept as
// "<name>.damaged-<UTC timestamp>" (never overwritten), a warning is logged and the game goes on
// from the backup if it reads, else from fresh initial content. The operation that met the
// damaged file changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Math.h"
#include "save/GameData.h"
#include "save/SystemData.h"

namespace save {

class DataManager : public core::Singleton<DataManager> {
  public:
    // Yields to an existing instance; otherwise sets the paths under the data folder and runs
    // CheckData().
    void Awake() override;

    // Start-up check: save folder, version file (a different version recreates both files),
    // main file (created with the initial content when missing, recovered when damaged).
    void CheckData();

    [[nodiscard]] GameData GetGameData();
    void SaveGameData(const GameData& gameData);
    [[nodiscard]] SystemData GetSystemData();
    void SaveSystemData(const SystemData& systemData);

    // Deletes the main file (and its backup), then the version file, each only if present.
    void DeleteData();
    void RemakeData();
    // Creates the initial fish and dishes, one read-change-write each.
    void InitData();
    void CreateFishData(const std::string& name, int num);
    void CreateDishData(const std::string& name, int price, bool isLock,
                        const std::vector<std::string>& fishes);

    // First match by exact name, as a copy; nothing when there is none.
    [[nodiscard]] std::optional<Dish> GetDishData(const std::string& dishName);
    [[nodiscard]] std::optional<FishData> GetFishData(const std::string& fishName);

    // Copies curPhase and isLock onto every menu dish of the same name, writing after each match.
    void UpdateDishData(const Dish& dish);
    void InitDishPhase(const std::string& dishName);
    // Every dish back to phase 0, then both make-time totals cleared.
    void InitDish();
    // True when the dish was locked and is now unlocked (and saved).
    bool UnlockDish(const std::string& dishName);
    // Adds `num` (may be negative) to the first fish of that name; a stock never goes below 0.
    void RequireFish(const std::string& fishName, int num);
    void SaveGold(int num);
    void AddPlayTimes(int num);
    void SaveGameState(GameState state);
    void SaveSelectRole(const std::string& roleName);
    void SaveSelectDish(const std::string& dishName);
    void SaveMainFish(const std::string& fishName);
    void InitMainFish();
    // Rotation as Euler angles in degrees.
    void SaveRoleTransform(engine::Vec3 pos, engine::Vec3 scale, engine::Vec3 rotate);
    // makeTime = curMakeTime; allTime += curAllTime (seconds).
    void SaveMakeTimeAndAllTime(float curMakeTime, float curAllTime);
    void InitMakeTimeAndAllTime();
    void TestData() {}

    [[nodiscard]] std::string BackupPath() const { return gameDataPath + ".bak"; }

    std::string gameDataPath;
    std::string systemDataPath;
    std::string dataVersion = "1.0";  // the save version this build expects

  private:
    // The main record, or nothing when the file could not be read (it has then been recovered).
    std::optional<GameData> LoadGameData();
    // Writes the main file; the current file, if any, must be a good copy (it becomes the backup).
    bool WriteGameData(const GameData& data);
    // One read-change-write; `change` returns false to write nothing. True when written.
    template <class Change>
    bool ChangeGameData(Change&& change);
    void RecoverGameData(const std::string& problem);
    enum class Restore { done, noGoodBackup, failed };
    Restore RestoreFromBackup();
    void CreateFreshGameData();

    std::optional<SystemData> LoadSystemData();
    bool WriteSystemData(const SystemData& data);
    void RecoverSystemData(const std::string& problem);

    bool recovering_ = false;
};

}  // namespace save
