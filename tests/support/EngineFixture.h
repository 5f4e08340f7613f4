#pragma once
// A headless engine for one test, with a clean log and an in-memory preference store.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Logger::Get().ClearMemory();
        engine::Preferences::Get().CloseForTests();
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override { engine_.reset(); }

    engine::Engine& eng() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    void Frames(int n) { engine_->StepFrames(n); }
    void Seconds(double s) { engine_->StepSeconds(s); }

    std::unique_ptr<engine::Engine> engine_;
};
