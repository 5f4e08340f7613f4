#pragma once
// A headless engine with the data folder pointed at a private temporary folder.
#include "engine/io/DataFolder.h"
#include "save/DataManager.h"
#include "save/IOHelper.h"
#include "save/SaveFiles.h"
#include "support/EngineFixture.h"

class SaveTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SetDataFolder(folder_.path());
    }

    // The game starts (or starts again after a quit): a new DataManager runs its start-up check.
    save::DataManager& Start() {
        if (save::DataManager::exists()) {
            save::DataManager::RemoveInstance();
            Frames(1);
        }
        return save::DataManager::Instance();
    }

    [[nodiscard]] std::string SaveFolder() const { return folder_ / "Save"; }
    [[nodiscard]] std::string MainPath() const { return SaveFolder() + "/GameData.sav"; }
    [[nodiscard]] std::string VersionPath() const { return SaveFolder() + "/SystemData.sav"; }
    [[nodiscard]] std::string BackupPath() const { return MainPath() + ".bak"; }
    [[nodiscard]] std::string Bytes(const std::string& path) const {
        return savetest::ReadBytes(path).value_or("<missing>");
    }
    [[nodiscard]] save::GameData MainOnDisk() const {
        return save::IOHelper::GetData<save::GameData>(MainPath());
    }
    [[nodiscard]] bool Logged(const std::string& text) const {
        return engine::Logger::Get().Contains(text);
    }

    savetest::TempFolder folder_;
};
