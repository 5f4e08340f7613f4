// Cost of one data-service operation on the save file: a read-change-write of the initial save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/io/DataFolder.h"
#include "save/DataManager.h"

namespace {

void BM_DataManagerSaveGold(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("sushi-save-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    engine::SetDataFolder(folder.string());
    {
        engine::Engine eng;
        save::DataManager& data = save::DataManager::Instance();  // first start: the initial save
        int gold = 0;
        for (auto _ : state) data.SaveGold(++gold);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_DataManagerSaveGold)->Unit(benchmark::kMicrosecond);

}  // namespace
