// A throw-away lists folder and output folder for running the sound generator in tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "Generator.h"

// Gives each test its own empty lists and output folder, plus options that point the generator at
// them. Tests fill a list, call Generate and look at the report and at the files under Out().
class AssetgenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test binaries running at the same time apart, and the counter does
        // the same for tests within one binary.
        root_ =
            std::filesystem::temp_directory_path() /
            ("sushi-assetgen-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an interrupted run could otherwise bring old
        // clips into this test.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "lists");
        for (const char* list : {"effects.txt", "music.txt", "voices.txt"}) WriteList(list, "");
        options_.listsDir = root_ / "lists";
        options_.outDir = root_ / "out";
        options_.espeak = "/nonexistent/espeak-ng";  // unit tests never wait for speech
        options_.jobs = 2;
    }

    void TearDown() override { std::filesystem::remove_all(root_); }

    // Replaces the whole list, so a second call in a test stands for an edited file rather than an
    // appended one.
    void WriteList(const std::string& list, const std::string& text) {
        std::ofstream(root_ / "lists" / list, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path Out(const std::string& relative) const {
        return options_.outDir / relative;
    }

    static bool Mentions(const assetgen::Report& report, const std::string& text) {
        for (const std::string& m : report.messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path root_;
    assetgen::Options options_;
};
