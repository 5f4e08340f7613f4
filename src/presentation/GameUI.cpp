/*
 * Builds a pause button and a hidden pause panel on a canvas of their own and carries out what
 * their buttons ask for. Pausing sets the engine clock's time scale to 0 and swaps the button for
 * the panel; continuing, replaying and returning set it back to 1 and hide the panel. BuildGameUI
 * fills the handles that these methods show and hide, and Start later puts the localised words on
 * the panel's title.
 */
#include "presentation/GameUI.h"

#include "core/WaitToDoSomething.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"

namespace presentation {

namespace {

constexpr int kPauseCanvasOrder = 600;

}  // namespace

void GameUI::Pause() {
    AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(0);
    SetShown(objUI, true);
    SetShown(objPauseButton, false);
}

void GameUI::Continue() {
    AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(1);
    SetShown(objUI, false);
    SetShown(objPauseButton, true);
}

void GameUI::Replay() {
    // Tested before anything else, so a refused call changes neither the clock nor the panel.
    // Hiding the button alone would not stop a direct call.
    if (replayRefused_) return;
    AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(1);
    const bool reloading = SceneLoader::ReloadCurrent();
    SetShown(objUI, false);
    // Calls the old scene has pending would otherwise still fire before it is replaced. A
    // change already on its way wins over the replay, and its own wait must not be dropped.
    if (reloading && core::WaitToDoSomething::exists())
        core::WaitToDoSomething::Instance().CancelAll();
}

void GameUI::RefuseReplay() {
    replayRefused_ = true;
    SetShown(objReplayButton, false);
}

void GameUI::Return(const std::string& sceneName) {
    AudioManager::Instance().PlayEffect("按钮");
    // The clock belongs to the engine rather than to the scene, so the scale of 0 set by Pause has
    // to be undone before leaving.
    engine::Engine::Get().clock().SetTimeScale(1);
    SceneLoader::Instance().LoadScene(sceneName, true, false);
    SetShown(objUI, false);
}

void GameUI::Start() {
    // The buttons need the interface's event system.
    (void)engine::Engine::Get().System<engine::UISystem>();
    // The object's name is the lookup key: an object named "暂停" gets the words of "UI/暂停" in the
    // current language's folder.
    if (engine::GameObject* picture = _img.get())
        ApplyPicture(*picture, LanguageLocalization::GetImg(picture->name()), true);
}

GameUI& BuildGameUI(const std::string& returnScene, engine::Vec2 buttonPixels) {
    auto& canvas = ui::MakeCanvas("GameUICanvas", kPauseCanvasOrder);
    auto& gameUI = canvas.AddComponent<GameUI>();
    // The button callbacks hold this reference and test it, so a press that comes after the GameUI
    // is gone does nothing.
    engine::Ref<GameUI> self(&gameUI);

    auto& pause =
        ui::MakeButton("PauseButton", canvas, {160, 160}, buttonPixels, "⏸", "", [self] {
            if (self) self->Pause();
        });
    gameUI.objPauseButton = &pause.gameObject();

    // The panel: a mask over the frozen scene and a plate with the three ways out.
    auto& panel =
        ui::MakeImage("PausePanel", canvas, {engine::View::kLongPixels, engine::View::kLongPixels},
                      {}, ui::kMaskColor, engine::ShapeKind::Rect, 0);
    engine::GameObject& panelObject = panel.gameObject();
    gameUI.objUI = &panelObject;
    auto& plate = ui::MakeImage("Plate", panelObject, {1100, 560}, {}, ui::kPanelColor,
                                engine::ShapeKind::RoundedRect, 0.12f);
    // Made with an empty text; its name is the picture key from which Start fills in the words.
    auto& title = ui::MakeLabel("暂停", plate.gameObject(), {700, 110}, {0, 190}, "", 72);
    gameUI._img = &title.gameObject();

    // The three buttons are 260 wide and centred at -330, 0 and 330, which leaves gaps of 70 and
    // puts the outer edges at -460 and 460, inside the plate's half width of 550.
    ui::MakeButton("ContinueButton", plate.gameObject(), {260, 240}, {-330, -60}, "▶", "继续",
                   [self] {
                       if (self) self->Continue();
                   });
    auto& replay = ui::MakeButton("ReplayButton", plate.gameObject(), {260, 240}, {0, -60}, "🔄",
                                  "重玩", [self] {
                                      if (self) self->Replay();
                                  });
    gameUI.objReplayButton = &replay.gameObject();
    // The scene name is captured by value because the callback outlives this call, and with it the
    // reference parameter.
    ui::MakeButton("ReturnButton", plate.gameObject(), {260, 240}, {330, -60}, "🏠", "返回",
                   [self, returnScene] {
                       if (self) self->Return(returnScene);
                   });
    panelObject.SetActive(false);
    return gameUI;
}

}  // namespace presentation
