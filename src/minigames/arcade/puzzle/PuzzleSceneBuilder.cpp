/*
 * Assembles the puzzle's scene in one pass: the settings of the shared MiniGame, the camera, the
 * level controller with its labels, the idle hint, the first-run tip and the result panel. It lays
 * no blocks itself; it gives the controller the level table and pointers to the labels, and the
 * tip a pointer to its text.
 */
#include "minigames/arcade/puzzle/PuzzleSceneBuilder.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/MiniGame.h"
#include "kit/results/ArcadeResultPanel.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/PuzzleHint.h"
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

// One layer for the labels and the clock glyph.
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
    // The table has to be in place before the controller starts, because the board is laid from it
    // then.
    manager.prefLevels = LoadPuzzleLevels(kLevelsTable);
    // The caption does not change with the level, so no pointer to it is kept, unlike the number
    // below it.
    sp::Label({.name = "levelCaption",
               .parent = nullptr,
               .at = {6.6f, 2.9f, 0},
               .box = {4, 0.6f},
               .text = Say("关卡", "Level"),
               .textHeight = 0.5f,
               .color = Color::Hex(0x7A4A21),
               .layer = kLabelLayer});
    manager.textLevel = &sp::Label({.name = "textLevel",
                                    .parent = nullptr,
                                    .at = {6.6f, 2.1f, 0},
                                    .box = {4, 1},
                                    .text = "1",
                                    .textHeight = 0.9f,
                                    .color = Color::Hex(0x5A2E0C),
                                    .layer = kLabelLayer});
    sp::Glyph("clock", nullptr, {5.4f, 0.4f, 0}, 0.8f, "⏱️", kLabelLayer);
    // The label opens on the full 60 seconds, written by the controller's own formatter so that
    // the first text has the same form as any other it formats.
    manager.textTime = &sp::Label({.name = "textTime",
                                   .parent = nullptr,
                                   .at = {7.0f, 0.4f, 0},
                                   .box = {3, 1},
                                   .text = LevelManager::FormatTime(kLevelSeconds),
                                   .textHeight = 0.9f,
                                   .color = Color::Hex(0x5A2E0C),
                                   .layer = kLabelLayer});

    // The hint is handed nothing here; it has no public fields to fill.
    world.CreateObject("PuzzleHint").AddComponent<PuzzleHint>();
    auto& tipsObject = world.CreateObject("HuarongdaoTips");
    auto& tips = tipsObject.AddComponent<PuzzleTips>();
    // The text is built visible, and PuzzleTips::CloseTips disables it through this pointer, which
    // happens at the start on any run but the first.
    tips.textTips =
        &sp::Label({.name = "textTips",
                    .parent = nullptr,
                    .at = {6.6f, -2.2f, 0},
                    .box = {5, 1.6f},
                    .text = Say("把红色的寿司\n推到出口", "Slide the red sushi\nout of the exit"),
                    .textHeight = 0.5f,
                    .color = Color::Hex(0x5A2E0C),
                    .layer = kLabelLayer});
    // PuzzleTips looks this component up by its type, not by a pointer set here. Without the
    // object the tip still runs, but no stroke shows the drag.
    world.CreateObject("tipsDirection").AddComponent<presentation::TipsDirection>();

    kit::BuildArcadeResultPanel();
}

}  // namespace minigames::puzzle
