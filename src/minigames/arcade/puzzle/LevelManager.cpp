/*
 * Plays one board per scene: Start picks the stored level, builds its board and arms a named
 * timer, while Update only counts down the time on show. The round ends either in TimeOut, called
 * by that timer, or in NextLevel, which stores progress and reports the win. StopClock ends both
 * countdowns and has to run as soon as the level is won, or the timer could still report a loss.
 */
#include "minigames/arcade/puzzle/LevelManager.h"

#include <algorithm>
#include <cstdio>

#include "core/CountTimer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "kit/MiniGame.h"
#include "kit/order/AdBreak.h"
#include "kit/results/ArcadeResultPanel.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/arcade/puzzle/PuzzleTips.h"
#include "presentation/VoiceManager.h"
#include "save/PreferenceKeys.h"

namespace minigames::puzzle {

namespace {

engine::Preferences& Prefs() {
    return engine::Preferences::Get();
}

}  // namespace

std::string LevelManager::FormatTime(float seconds) {
    // Negative time shows as zero. For 75 seconds the four digits are 75/600 = 0, 75/60 = 1, 15/10
    // = 1 and 75%10 = 5, giving "01:15"; t % 10 serves as the seconds' last digit because 60 is a
    // multiple of 10.
    const int t = static_cast<int>(std::max(0.0f, seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%d%d:%d%d", t / 600, t / 60 - 10 * (t / 600), (t % 60) / 10,
                  t % 10);
    return text;
}

void LevelManager::Start() {
    if (Prefs().HasKey(kLevelKey))
        curLevel = save::GetIntPref(kLevelKey, 1);
    else
        Prefs().SetInt(kLevelKey, 1);
    const int count = static_cast<int>(prefLevels.levels.size());
    // Levels count from 1 and the vector from 0, so this range check is what keeps the curLevel -
    // 1 index below valid. With an empty table curLevel becomes 1 and no board is built.
    if (curLevel < 1 || curLevel > count) {
        // A stored level this build has no board for starts the boards again.
        engine::LogWarning("puzzle: no board for level " + std::to_string(curLevel));
        curLevel = 1;
    }
    if (engine::SpriteRenderer* text = textLevel.get()) text->SetText(std::to_string(curLevel));
    if (count > 0) {
        engine::GameObject& board =
            BuildPuzzleBoard(prefLevels, prefLevels.levels[static_cast<std::size_t>(curLevel - 1)]);
        objLevel = &board;
        // The lesson of the first-run tip is the target block's move.
        if (PuzzleTips::exists())
            for (engine::GameObject* child : board.children())
                if (child->FindChild("mainTarget"))
                    PuzzleTips::Instance().objDests = {engine::ObjectHandle(child)};
    }
    curTime = kLevelSeconds;
    // The timer belongs to CountTimer, so its callback holds a Ref and tests it before use in case
    // this component is gone when the time runs out.
    engine::Ref<LevelManager> self(this);
    core::CountTimer::Instance().AddTimer(
        kTimerName, kLevelSeconds,
        [self] {
            if (self) self->TimeOut();
        },
        false);
    engine::Log("华容道游玩次数为" + std::to_string(kit::MiniGame::Instance().PlayCount()));
}

void LevelManager::Update() {
    if (!_isTime) return;
    // Display only: reaching zero here ends nothing, since the loss comes from the CountTimer
    // entry armed in Start with the same length.
    curTime = std::max(0.0f, curTime - engine::Engine::Get().clock().deltaTime());
    if (engine::SpriteRenderer* text = textTime.get()) text->SetText(FormatTime(curTime));
}

void LevelManager::StopClock() {
    _isTime = false;
    if (core::CountTimer::exists()) core::CountTimer::Instance().RemoveTimer(kTimerName);
}

void LevelManager::TimeOut() {
    _isTime = false;
    if (engine::SpriteRenderer* text = textTime.get()) text->SetText(FormatTime(0));
    const bool firstRun = PuzzleTips::exists() && PuzzleTips::Instance().firstRun;
    // Read before CloseTips and kept, because the choice of voices further down depends on it too.
    if (firstRun) {
        engine::Log("需要注意移开所有的障碍物哦");
        PuzzleTips::Instance().CloseTips();
    }
    kit::ArcadeResultPanel::Instance().Fail();
    // A first game lost: after "try again", the hint that wins the next one.
    if (firstRun)
        presentation::VoiceManager::Instance().PlayVoices(std::vector<std::string>{
            kit::ArcadeResultPanel::kFailVoice, "需要注意移开所有的障碍物哦"});
    kit::MiniGame::Instance().Finish(false);
}

void LevelManager::NextLevel() {
    StopClock();
    curLevel += 1;
    // With three boards, winning level 3 makes curLevel 4, which is past the end, so level 1 is
    // stored; winning level 2 stores 3.
    if (curLevel > static_cast<int>(prefLevels.levels.size())) {
        engine::Log("关卡已经全部通关");
        Prefs().SetInt(kLevelKey, 1);
        kit::ArcadeResultPanel::Instance().Success();
    } else {
        kit::LoadNShow(false);
        Prefs().SetInt(kLevelKey, curLevel);
        kit::ArcadeResultPanel::Instance().Success();
        RecordPlayTimes();
    }
    kit::MiniGame::Instance().Finish(true);
}

void LevelManager::RecordPlayTimes() {
    kit::MiniGame::Instance().CountPlay();
}

}  // namespace minigames::puzzle
