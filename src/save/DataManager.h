#pragma once
// The persistent service that owns the player's progress. It keeps no copy in memory: every
// read decrypts the main save file anew and every change is one read-change-write of the whole
// file, followed by a log line. Records handed out are independent copies.
//
// Data safety: writes replace files atomically; the previous good main file is kept as
// "GameData.sav.bak"; a save file that cannot be read is kept as
// "<name>.damaged-<UTC timestamp>" (never overwritten), a warning is logged and the game goes on
// from the backup if it reads, else from fresh initial content; so does a main file that is
// missing or is not a regular file (a dangling link, a pipe) beside a backup. The operation that
// met the damaged file changes nothing. A record that reads but lacks dishes or fish, or holds
// values out of range, is repaired when read (see SaveRepair.h) and never becomes the backup.
//
// When a write fails (read-only folder, full disk, a folder where the file should be) play goes
// on: the progress is held in memory, reads come from there, the file on disk is left as it
// was, and each later change tries the write again. saveFailed() tells the screen to say so.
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
    // A landed fish: its stock grows by one and the gold becomes `gold`, in one write, so no
    // moment on disk holds the fish without its coin.
    void SaveCatch(const std::string& fishName, int gold);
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

    [[nodiscard]] std::string BackupPath() const { return gameDataPath + ".bak"; }

    // True from the first change of this run that could not be written.
    [[nodiscard]] bool saveFailed() const { return saveFailed_; }
    // True while the newest progress exists only in memory.
    [[nodiscard]] bool holdingUnsavedProgress() const { return held_.has_value(); }

    std::string gameDataPath;
    std::string systemDataPath;
    std::string dataVersion = "1.0";  // the save version this build expects

  private:
    // The main record (repaired when it needed it), or nothing when the file could not be read
    // (it has then been recovered). While progress is held in memory, the held record.
    std::optional<GameData> LoadGameData();
    // Writes the main file; the file on disk becomes the backup only when it is a good copy.
    // On failure the record is held in memory instead. True when written.
    bool WriteGameData(const GameData& data);
    // One read-change-write; `change` returns false to change nothing. True when changed
    // (written, or held in memory until a write works). A change that leaves the record as it
    // was is not written: the file already holds it.
    template <class Change>
    bool ChangeGameData(Change&& change);
    // `after`, read from the good copy on disk as `before`, needs no write: nothing changed,
    // the file is not held in memory or waiting to be kept aside.
    [[nodiscard]] bool AlreadyOnDisk(const GameData& before, const GameData& after) const;
    void RecoverGameData(const std::string& problem);
    enum class Restore { done, noGoodBackup, failed };
    Restore RestoreFromBackup();
    void CreateFreshGameData();
    // What play continues from when the main file cannot be used: the backup, else fresh.
    GameData ContinuationData();
    void HoldInMemory(const GameData& data, const std::string& why);
    // Keeps the main file of another save version aside; false when it could not be kept.
    bool KeepOldVersionAside(const std::string& version);

    std::optional<SystemData> LoadSystemData();
    bool WriteSystemData(const SystemData& data);
    void RecoverSystemData(const std::string& problem);

    std::optional<GameData> held_;  // the progress, while its newest state is not on disk
    bool diskCopyGood_ = false;     // the main file on disk was read whole or written by us
    bool damagedNotKept_ = false;   // the main file is damaged and not yet kept aside
    bool writesBlocked_ = false;    // the files on disk must not be replaced in this run
    bool writeFailing_ = false;     // the last write failed (its warning is given once)
    bool saveFailed_ = false;
    bool recovering_ = false;
    bool creatingFresh_ = false;  // CreateFreshGameData is filling a new record
};

}  // namespace save
