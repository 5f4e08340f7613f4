#include "minigames/dodge/DodgePanels.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "minigames/dodge/DodgeGameScrollRect.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/UIStarBurst.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"

namespace minigames::dodge {

namespace {

constexpr float kAgainHomeGap = 400;  // canvas pixels between again and home

namespace ui = presentation::ui;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kScreen{1920, 1080};
constexpr Color kBackdrop = Color::Hex(0x1E1430, 0.55f);
constexpr Color kBoard = Color::Hex(0xFFF4E0);
constexpr Color kInk = Color::Hex(0x4A2A12);
constexpr float kBoardCorners = 0.08f;
// One colour per enemy column: robots, bombs, targets.
constexpr Color kColumnColors[3] = {Color::Hex(0x7FB3E6), Color::Hex(0xF2A65A),
                                    Color::Hex(0x8CCB6E)};
constexpr const char* kColumnGlyphs[3] = {kRobotGlyph, "💣", "🎯"};
constexpr const char* kColumnKeys[3] = {"机器人", "炸弹", "靶子"};

engine::GameObject& Backdrop(engine::GameObject& parent) {
    return ui::MakeImage("backdrop", parent, kScreen, {}, kBackdrop, engine::ShapeKind::Rect)
        .gameObject();
}

// A board with a localized picture (its words) and a big picture under it.
engine::GameObject& Board(const char* name, engine::GameObject& parent, Vec2 size, float y,
                          const char* pictureName, const char* glyph, kit::MiniGame& game) {
    auto& board = ui::MakeImage(name, parent, size, {0, y}, kBoard, engine::ShapeKind::RoundedRect,
                                kBoardCorners)
                      .gameObject();
    // Starts empty and is handed to LocalizePicture for its content. Its place follows the board's
    // height: a board 440 high gives 220 - 95 = 125 above the centre.
    auto& words =
        ui::MakeLabel("picture", board, {size.x - 40, 120}, {0, size.y * 0.5f - 95}, "", 72, kInk);
    game.LocalizePicture(words.gameObject(), pictureName);
    if (glyph) ui::MakeGlyph("glyph", board, {170, 170}, {0, -45}, glyph);
    return board;
}

void BuildLevelButton(DodgeLevelPanel& levels, DodgeGameScrollRect& panel,
                      engine::GameObject& parent, int index) {
    const int column = index % 3;
    const int row = index / 3;
    const Vec2 at{-380.0f + 380.0f * static_cast<float>(column),
                  70.0f - 190.0f * static_cast<float>(row)};
    auto& plate = ui::MakeImage(kLevelButtonPrefix + std::to_string(index + 1), parent, {300, 160},
                                at, kColumnColors[column]);
    auto& button = plate.gameObject().AddComponent<engine::Button>();
    button.interactable = false;  // locked until the progress opens it
    levels._levelbtns[static_cast<std::size_t>(index)] = &button;
    // Child 0: the lock, which takes the taps while it shows.
    auto& lock =
        ui::MakeImage(kLock, plate.gameObject(), {300, 160}, {}, Color::Hex(0x5B5B6B, 0.55f));
    engine::Ref<DodgeGameScrollRect> sounder(&panel);
    lock.gameObject().AddComponent<engine::Button>().onClick.AddListener([sounder] {
        if (sounder) sounder->OnLockedTap();
    });
    ui::MakeGlyph("padlock", lock.gameObject(), {100, 100}, {}, "🔒");
    // Child 1: what the open button shows.
    auto& face = ui::MakeWidget("face", plate.gameObject(), {300, 160});
    ui::MakeLabel("number", face, {120, 130}, {-80, 0}, std::to_string(index + 1), 96,
                  Color::Hex(0xFFFFFF));
    ui::MakeGlyph("enemy", face, {90, 90}, {60, 18}, kColumnGlyphs[column]);
    std::string stars;
    for (int i = 0; i <= row; ++i) stars += "★";
    ui::MakeLabel("stars", face, {160, 44}, {60, -48}, stars, 36, Color::Hex(0xFFF59D));
    face.SetActive(false);
}

void BuildLevelPanel(engine::GameObject& canvas, DodgeLevelPanel& levels) {
    auto& panel = ui::MakeWidget(kLevelPanel, canvas, kScreen);
    auto& sounder = panel.AddComponent<DodgeGameScrollRect>();
    levels.levelPanel = &panel;
    ui::MakeImage("backdrop", panel, kScreen, {}, Color::Hex(0x1E1430, 0.35f),
                  engine::ShapeKind::Rect);
    ui::MakeImage("board", panel, {1240, 880}, {0, -20}, kBoard, engine::ShapeKind::RoundedRect,
                  kBoardCorners);
    ui::MakeLabel("DodgeGame", panel, {900, 110}, {0, 345},
                  presentation::LanguageLocalization::Text("DodgeGame"), 84, kInk);
    for (int column = 0; column < 3; ++column) {
        const float x = -380.0f + 380.0f * static_cast<float>(column);
        ui::MakeGlyph("columnGlyph", panel, {70, 70}, {x - 95, 220}, kColumnGlyphs[column]);
        ui::MakeLabel(kColumnKeys[column], panel, {220, 60}, {x + 35, 220},
                      presentation::LanguageLocalization::Text(kColumnKeys[column]), 44, kInk);
    }
    for (int i = 0; i < kLevelCount; ++i) BuildLevelButton(levels, sounder, panel, i);
    auto& back = ui::MakeButton(kReturnButton, panel, {150, 150}, {-850, 430}, "🏠", "返回", {});
    levels._returnBtn = &back;
}

void BuildTimeBox(engine::GameObject& canvas, DodgeGameUI& ui) {
    auto& box = ui::MakeImage(kTimeBox, canvas, {340, 120}, {0, 455}, Color::Hex(0x2B1B3D, 0.8f));
    // A finger that drags the ninja from up here is the scene's, not the box's.
    box.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
    ui::MakeGlyph("clock", box.gameObject(), {80, 80}, {-115, 0}, "⏱️");
    auto& text = ui::MakeLabel(kTimeText, box.gameObject(), {220, 100}, {40, 0}, "10.00", 68,
                               Color::Hex(0xFFFFFF));
    ui._timeUI = &text;
    box.gameObject().SetActive(false);
}

void BuildPauseMenu(engine::GameObject& canvas, DodgePauseMenu& pause, kit::MiniGame& game) {
    auto& menu = ui::MakeWidget(kPauseMenu, canvas, kScreen);
    Backdrop(menu);  // child 0: the backdrop
    auto& board =
        ui::MakeImage(kPauseBoard, menu, {560, 200}, {0, DodgePauseMenu::kMenuBoardHiddenY}, kBoard,
                      engine::ShapeKind::RoundedRect, kBoardCorners);
    auto& words = ui::MakeLabel("picture", board.gameObject(), {520, 120}, {}, "", 72, kInk);
    game.LocalizePicture(words.gameObject(), "DG暂停");
    pause._pauseUI = &board.gameObject();
    pause._pauseBtn[1] = &ui::MakeButton(kRestartButton, menu, {220, 220},
                                         {DodgePauseMenu::kRestartHiddenX, -70}, "🔄", "重玩", {});
    pause._pauseBtn[2] =
        &ui::MakeButton(kResumeButton, menu, {220, 220}, {DodgePauseMenu::kResumeHiddenX, -70},
                        "▶️", "继续", {}, Color::Hex(0x7BC96F));
    menu.SetActive(false);
    // The toggle lies above the menu, so that it also closes it.
    auto& holder = ui::MakeWidget("PauseHolder", canvas, {10, 10}, {-400, 430});
    pause._pauseBtn[0] = &ui::MakeButton(kPauseButton, holder, {140, 140},
                                         {DodgePauseMenu::kHiddenX, 0}, "⏸️", "", {});
}

// Builds the win panel or the again panel, which share one structure and differ in names, words,
// glyphs, colour and hidden positions. Children are made in a fixed order, with the button after
// child 2; add new ones behind it to keep the indexes. The finished panel and button go out
// through panelOut and buttonOut.
void BuildResultPanel(engine::GameObject& canvas, const char* name, const char* buttonName,
                      const char* buttonGlyph, const char* buttonKey, const char* pictureName,
                      const char* glyph, float boardHiddenY, float buttonHiddenY,
                      engine::ObjectHandle& panelOut, engine::Ref<engine::Button>& buttonOut,
                      kit::MiniGame& game, Color buttonColor) {
    auto& panel = ui::MakeWidget(name, canvas, kScreen);
    Backdrop(panel);                                                            // child 0
    ui::MakeWidget("glow", panel, {10, 10}, {0, 150});                          // child 1
    Board("board", panel, {760, 440}, boardHiddenY, pictureName, glyph, game);  // child 2
    buttonOut = &ui::MakeButton(buttonName, panel, {340, 160}, {0, buttonHiddenY}, buttonGlyph,
                                buttonKey, {}, buttonColor);
    panelOut = &panel;
    panel.SetActive(false);
}

}  // namespace

void BuildDodgeInterface(engine::GameObject& canvas, DodgeGameUI& ui, DodgeLevelPanel& levels,
                         DodgePauseMenu& pause, kit::MiniGame& game) {
    // The pictures with words take their natural size (the dodge game's language set-up).
    game.language->naturalSize = true;
    BuildLevelPanel(canvas, levels);
    BuildTimeBox(canvas, ui);
    BuildResultPanel(canvas, kNextUI, kNextButton, "▶️", "下一关", "DG过关", "🏆",
                     DodgeGameUI::kNextBoardHiddenY, DodgeGameUI::kNextButtonHiddenY, ui._nextUI,
                     ui._nextbtn, game, Color::Hex(0x7BC96F));
    BuildResultPanel(canvas, kAgainUI, kAgainButton, "🔄", "再来一次", "DG游戏结束", "💫",
                     DodgeGameUI::kAgainBoardHiddenY, DodgeGameUI::kAgainButtonHiddenY, ui._againUI,
                     ui._againbtn, game, Color::Hex(0xFF9F43));
    // The game-over panel has a way home too (before, only again): the home button rides on the
    // again button, which moves aside to make room, so both slide in and out together.
    if (engine::Button* again = ui._againbtn.get()) {
        engine::GameObject& againObject = again->gameObject();
        againObject.transform().localPosition.x = kAgainHomeGap / 2;
        ui._againHomeBtn =
            &ui::MakeButton(kAgainHomeButton, againObject, {340, 160}, {-kAgainHomeGap, 0}, "🏠",
                            "返回", {}, Color::Hex(0x8EC5FF));
    }
    BuildPauseMenu(canvas, pause, game);
    levels._effect[0] = [](engine::GameObject& button) { UIStarBurst{}.PlayOn(button); };
    levels._effect[1] = [](engine::GameObject& button) {
        UIStarBurst{.glyph = "🌟", .count = 14, .distancePixels = 210, .sizePixels = 64}.PlayOn(
            button);
    };
}

}  // namespace minigames::dodge
