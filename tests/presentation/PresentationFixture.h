#pragma once
// A headless engine with a private asset folder in front of the game's assets: tests write
// the sounds they need (silent WAV files of a chosen length) and start from Chinese.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LanguageManager.h"
#include "presentation/SceneLoader.h"
#include "support/GameFixture.h"

class PresentationTest : public GameTest {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        assets_ =
            std::filesystem::temp_directory_path() /
            ("sushi-presentation-" + std::to_string(::getpid()) + "-" +
             std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(assets_);
        std::filesystem::create_directories(assets_);
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::remove_all(assets_);
    }
    [[nodiscard]] presentation::RunSettings RunForTest() const override {
        presentation::RunSettings run = GameTest::RunForTest();
        run.assetRoots = {assets_.string(), SUSHI_SOURCE_ASSETS};
        return run;
    }

    // A silent mono 8 kHz WAV of `seconds` at resource path `path` (e.g. "Audio/Effect/按钮").
    void WriteSound(const std::string& path, double seconds) {
        const auto file = assets_ / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        const std::uint32_t rate = 8000;
        const auto samples = static_cast<std::uint32_t>(seconds * rate + 0.5);
        const std::uint32_t dataBytes = samples * 2;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        const std::string silence(dataBytes, '\0');
        out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    }

    std::filesystem::path assets_;
};
