#include "minigames/arcade/puzzle/PuzzleSceneBuilder.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/MiniGame.h"
#include "kit/results/ArcadeResultPanel.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/arcade/puzzle/PuzzleTips.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/TipsDirection.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::puzzle {

namespace {

using presentation::Say;

namespace sp = presentation::sprites;
using engine::Color;

constexpr int kLabelLayer = 6;

}  // namespace

void BuildPuzzleScene() {
    kit::MiniGame& game = kit::MiniGame::Instance();
    game.music = "小游戏BGM";
    game.levelKey = kLevelKey;
    // A play counts when a board is solved.
    game.playCountKey = kPlayTimesKey;
    game.countsPlayOnStart = false;
    game.tutorialKey = kFirstRunKey;

    auto& world = engine::Engine::Get().world();
    engine::CreateMainCamera(Color::Hex(0xFFE9C7));

    auto& managerObject = world.CreateObject("LevelManager");
    auto& manager = managerObject.AddComponent<LevelManager>();
    manager.prefLevels = LoadPuzzleLevels(kLevelsTable);
    sp::Label("levelCaption", nullptr, {6.6f, 2.9f, 0}, {4, 0.6f}, Say("关卡", "Level"), 0.5f,
              Color::Hex(0x7A4A21), kLabelLayer);
    manager.textLevel = &sp::Label("textLevel", nullptr, {6.6f, 2.1f, 0}, {4, 1}, "1", 0.9f,
                                   Color::Hex(0x5A2E0C), kLabelLayer);
    sp::Glyph("clock", nullptr, {5.4f, 0.4f, 0}, 0.8f, "⏱️", kLabelLayer);
    manager.textTime = &sp::Label("textTime", nullptr, {7.0f, 0.4f, 0}, {3, 1},
                                  LevelManager::FormatTime(kLevelSeconds), 0.9f,
                                  Color::Hex(0x5A2E0C), kLabelLayer);

    auto& tipsObject = world.CreateObject("HuarongdaoTips");
    auto& tips = tipsObject.AddComponent<PuzzleTips>();
    tips.textTips =
        &sp::Label("textTips", nullptr, {6.6f, -2.2f, 0}, {5, 1.6f},
                   Say("把红色的寿司\n推到出口", "Slide the red sushi\nout of the exit"), 0.5f,
                   Color::Hex(0x5A2E0C), kLabelLayer);
    world.CreateObject("tipsDirection").AddComponent<presentation::TipsDirection>();

    kit::BuildArcadeResultPanel();
}

}  // namespace minigames::puzzle
