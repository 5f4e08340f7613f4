/*
 * Builds the mini-game buttons on one canvas and connects them to the components that act on them.
 * The main button calls SmallGameManager, each row icon calls its own SmallGameIcon, and the three
 * menu buttons are handed to UIMiniGameManager by reference. The hint can be built with the rest
 * or later on a canvas of its own.
 */
#include "hub/MiniGameEntrances.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "hub/MiniGameClickMe.h"
#include "hub/SmallGameIcon.h"
#include "hub/SmallGameManager.h"
#include "hub/UIMiniGameManager.h"
#include "presentation/UIBuild.h"

namespace hub {

namespace {

namespace ui = presentation::ui;
using engine::Color;
using engine::Vec2;

constexpr int kEntranceCanvasOrder = 400;
constexpr Vec2 kButtonAt{-850, 430};
constexpr Vec2 kButtonSize{170, 170};
// A step of 190 against icons 170 wide leaves a gap of 20; the menu uses the same spacing
// downwards.
constexpr float kIconStepX = 190;
constexpr Vec2 kIconSize{170, 170};
constexpr float kMenuTopY = 220;
constexpr float kMenuStepY = 190;
constexpr Color kGreyed = Color::Hex(0xBDBDBD);
constexpr Color kIconColor = Color::Hex(0x7FD1FF);
constexpr Color kMenuColor = Color::Hex(0xFFC857);

struct Entrance {
    const char* scene;
    const char* glyph;
};

// Greys out the entrance of a game that is not in this build.
void MarkAvailability(engine::Button& button, const std::string& scene) {
    if (MiniGameAvailable(scene)) return;
    // Only the plate's colour changes here; the button is not disabled and still takes presses.
    if (auto* plate = button.gameObject().GetComponent<engine::Image>()) plate->color = kGreyed;
}

}  // namespace

void BuildMiniGameEntrances(bool withHint) {
    auto& canvas = ui::MakeCanvas("MiniGameCanvas", kEntranceCanvasOrder);
    auto& manager = canvas.AddComponent<SmallGameManager>();
    // The press handler tests this Ref before using it, so it does not rely on the manager still
    // being there.
    engine::Ref<SmallGameManager> self(&manager);
    ui::MakeButton(kMiniGameButton, canvas, kButtonSize, kButtonAt, "🎮", "小游戏", [self] {
        if (self) self->OnClick();
    });

    const Entrance row[] = {{kFruitGame, "🍉"}, {kFishingGame, "🎣"}};
    // The row starts one step right of the main button: icons at x = -660 and -470, on the same
    // height.
    float x = kButtonAt.x + kIconStepX;
    for (const Entrance& e : row) {
        auto& button = ui::MakeButton(kMiniGameIconPrefix + std::string(e.scene), canvas, kIconSize,
                                      {x, kButtonAt.y}, e.glyph, "", {}, kIconColor);
        auto& icon = button.gameObject().AddComponent<SmallGameIcon>();
        icon.smallGameName = e.scene;
        engine::Ref<SmallGameIcon> handle(&icon);
        button.onClick.AddListener([handle] {
            if (handle) handle->LoadSmallGame();
        });
        MarkAvailability(button, e.scene);
        x += kIconStepX;
    }

    auto& menu = canvas.AddComponent<UIMiniGameManager>();
    const Entrance games[] = {{UIMiniGameManager::kGame1, "🧩"},
                              {UIMiniGameManager::kGame2, "🏗️"},
                              {UIMiniGameManager::kGame3, "🥷"}};
    // Paired with `games` by index, so both lists must keep the same order and length. The loop
    // places the buttons at y = 220, 30 and -160.
    engine::Ref<engine::Button>* slots[] = {&menu._btnGame1, &menu._btnGame2, &menu._btnGame3};
    for (int i = 0; i < 3; ++i) {
        auto& button =
            ui::MakeButton(kMiniGameMenuPrefix + std::string(games[i].scene), canvas, kIconSize,
                           {kButtonAt.x, kMenuTopY - kMenuStepY * static_cast<float>(i)},
                           games[i].glyph, "", {}, kMenuColor);
        *slots[i] = &button;
        MarkAvailability(button, games[i].scene);
    }

    if (withHint) BuildMiniGameHint(canvas);
}

void BuildMiniGameHint(engine::GameObject& canvas) {
    // The hint: a finger that slides from the menu toward the screen's middle and back.
    auto& hint = ui::MakeWidget("MiniGameCilckMe", canvas, {10, 10}, {kButtonAt.x, kMenuTopY});
    auto& finger = ui::MakeGlyph("imageFinger", hint, {130, 130}, {120, 0}, "👈");
    // MiniGameClickMe reads this handle in Start, so it has to be filled before then; with an
    // empty handle the finger would not slide.
    hint.AddComponent<MiniGameClickMe>().imageFinger = &finger.gameObject();
}

void BuildMiniGameHintPopup() {
    // One order above the entrances, so the pop-up is drawn over them.
    BuildMiniGameHint(ui::MakeCanvas("MiniGameHintCanvas", kEntranceCanvasOrder + 1));
}

}  // namespace hub
