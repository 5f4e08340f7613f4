#pragma once
// The puzzle's level flow: plays the stored level's board against a 60-second clock; a won
// level stores the next one (after the last, level 1 again), a time-out shows the failure panel.
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arcade/puzzle/PuzzleBoard.h"

namespace minigames::puzzle {

class LevelManager : public core::SceneRole<LevelManager> {
  public:
    engine::Ref<engine::SpriteRenderer> textLevel;
    engine::Ref<engine::SpriteRenderer> textTime;
    PuzzleLevels prefLevels;  // the boards, level 1 first
    int curLevel = 1;
    engine::ObjectHandle objLevel;
    float curTime = 60;
    bool _isTime = true;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    void TimeOut();
    void NextLevel();
    void RecordPlayTimes();
    // Stops the clock and disarms the time-out.
    void StopClock();

    // "mm:ss" of whole seconds, as the clock shows it.
    [[nodiscard]] static std::string FormatTime(float seconds);
};

// Builds the board of `layout` (frame, walls with the exit gap, blocks, the exit) under one
// object named kBoard, and returns it.
engine::GameObject& BuildPuzzleBoard(const PuzzleLevels& rules, const BoardSpec& layout);

}  // namespace minigames::puzzle
