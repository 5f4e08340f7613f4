#pragma once
// A headless dodging game for one test: the game's table of scenes (StationTest), helpers to
// reach the parts of the scene, to start a level from its button, and to let the bot play a
// chosen level through its own touches.
#include <memory>
#include <string>

#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "kit/MiniGame.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeLevelPanel.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "minigames/dodge/DodgePauseMenu.h"
#include "minigames/dodge/DodgePlayer.h"
#include "minigames/dodge/DodgeProgress.h"
#include "stations/StationFixture.h"

class DodgeTest : public StationTest {
  protected:
    static constexpr const char* kScene = minigames::dodge::kSceneName;

    minigames::dodge::DodgeGameUI& UI() { return minigames::dodge::DodgeGameUI::Instance(); }
    minigames::dodge::DodgeLevelPanel& Levels() {
        return minigames::dodge::DodgeLevelPanel::Instance();
    }
    minigames::dodge::DodgePauseMenu& PauseMenu() {
        return minigames::dodge::DodgePauseMenu::Instance();
    }
    minigames::dodge::DodgeManager& Manager() { return minigames::dodge::DodgeManager::Instance(); }
    // The ninja of the level in play (null when none).
    minigames::dodge::DodgeNinja* Ninja() { return Manager().ninja(); }
    engine::Preferences& Prefs() { return engine::Preferences::Get(); }

    void SetKeys(const minigames::dodge::DodgeKeys& keys) {
        Prefs().SetInt(minigames::dodge::kRobotKey, keys.robots);
        Prefs().SetInt(minigames::dodge::kBombKey, keys.bombs);
        Prefs().SetInt(minigames::dodge::kTargetKey, keys.targets);
    }
    static std::string Button(int level) {
        return minigames::dodge::kLevelButtonPrefix + std::to_string(level);
    }
    [[nodiscard]] bool Shown(const char* name) const {
        engine::GameObject* o = engine_->world().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // Loads the scene, taps the level's button and waits until the countdown runs.
    // The scene offers a continue after a video on a level's first failure; these tests play
    // the level's own failure paths without it unless `continueOffer` (the offer itself is
    // tested with the host in tests/ads and below).
    void StartLevel(int level, bool continueOffer = false) {
        Load(kScene);
        Tap(Button(level));
        ASSERT_TRUE(RunUntil([&] { return UI().fighting(); }, 8)) << "level " << level;
        UI()._watchVideoContinue = continueOffer;
    }
    // Lets the countdown run out at once and waits for the win panel's button to arrive.
    void WinNow() {
        UI()._time = 0.02f;
        ASSERT_TRUE(RunUntil([&] { return kit::ActiveSceneResult().has_value(); }, 6));
        Seconds(0.6);
    }
    void TapNext() {
        Tap(minigames::dodge::kNextButton);
        Seconds(1.2);
    }

    // The bot plays level `level` (from the level panel) until the round ends; returns its last
    // line, `exitCode` 0 for a won level.
    std::string PlayLevelWithBot(int level, int* exitCode, double maxSeconds = 120) {
        table_ = app::SceneTable();
        for (kit::SceneEntry& row : table_)
            if (row.name == kScene)
                row.player = [level](const std::string&) -> std::unique_ptr<bot::ScenePlayer> {
                    return std::make_unique<minigames::dodge::DodgePlayer>(level);
                };
        std::string error;
        bot_ = bot::Autoplay::Create(kScene, table_, error);
        EXPECT_TRUE(bot_) << error;
        if (!bot_) return error;
        bot_->AttachTo(eng());
        eng().scenes().Load(kScene);
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60) && !bot_->finished(); ++frame)
            Frames(1);
        if (!bot_->finished()) bot_->Stop();
        if (exitCode) *exitCode = bot_->exitCode();
        return bot_->lastLine();
    }

  private:
    kit::SceneTable table_;
    std::unique_ptr<bot::Autoplay> bot_;
};
