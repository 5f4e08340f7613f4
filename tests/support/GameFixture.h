#pragma once
// A headless engine for one test of the game, started as a fresh run (presentation::RunContext)
// in one call: a private data folder (removed afterwards), the game's assets, the language of a
// fresh run, a scene loader that logs unknown scene names instead of stopping, a fixed random
// seed and no message listeners. Fixtures change the run by overriding RunForTest().
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "ads/HostBridge.h"
#include "presentation/RunContext.h"
#include "support/EngineFixture.h"

class GameTest : public EngineTest {
  protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("sushi-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        StartRun();
        ads::HostBridge::Reset();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ads::HostBridge::Reset();  // the host of the test goes with it
        presentation::RunContext::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The run this test starts from.
    [[nodiscard]] virtual presentation::RunSettings RunForTest() const {
        return {.dataFolder = folder_.string(), .failLoudOnUnknownScene = false, .randomSeed = 7};
    }
    // Everything process-wide back to the start of the test's run (a restart of the game).
    void StartRun() { ASSERT_TRUE(presentation::RunContext::Reset(RunForTest())); }

    std::filesystem::path folder_;  // the run's data folder
};
