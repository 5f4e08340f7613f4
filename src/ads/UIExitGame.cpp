/*
 * Turns a press of the back key into a modal panel that stops the game clock, offers one randomly
 * picked game, and ends in a close, a store jump or a quit. Update decides whether the key counts;
 * Show refreshes the panel and reveals it. _index ties the game on display to the go button. time_
 * is stopped in Show and resumed in Close, so a way back into the game has to pass through Close.
 */
#include "ads/UIExitGame.h"

#include "ads/PanelBuild.h"
#include "ads/UIMore.h"
#include "ads/UIMoreGameConfig.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LocalizedPicture.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace ui = presentation::ui;

void UIExitGame::Awake() {
    if (!ClaimPersistentInstance()) return;
    _spreadUIList = UIMoreGameConfig::Get().SpreadUIList();
    Build();
}

// Builds the canvas under this object, where Show looks for it by name. It runs again after a
// language switch, so it empties _imgs and overwrites the handles that still point into the old
// canvas.
void UIExitGame::Build() {
    builtInChinese_ = presentation::LanguageLocalization::IsChinese;
    _imgs.clear();
    const Modal m = MakeModal("ExitGameCanvas", kSortingOrder, {1300, 820}, &gameObject());
    m.mask->SetName("ExitGamePanel");
    objExitUI = m.mask;
    // The label gets no text: SetImg finds its picture by this object name, so the name is a
    // lookup key and can't be changed freely.
    auto& title = ui::MakeLabel("退出游戏", *m.plate, {1100, 100}, {0, 320}, "", 64);
    _imgs.push_back(&title.gameObject());
    ui::MakeLabel("ExitGameRecommend", *m.plate, {1100, 70}, {0, 220},
                  Lines("小朋友们还喜欢：", "Kids also like:"), 42, engine::Color::Hex(0x8A6E5A));
    _gameIcon = &ui::MakeGlyph("ExitGameIcon", *m.plate, {220, 220}, {-200, 60}, "").gameObject();
    _gameName = &ui::MakeLabel("ExitGameName", *m.plate, {460, 90}, {160, 90}, "", 52).gameObject();
    // The buttons look the instance up at the press and do nothing when there is none.
    ui::MakeButton("ExitGameGo", *m.plate, {300, 120}, {160, -10}, "🛒", "", [] {
        if (UIExitGame* exit = UIExitGame::Find()) exit->GoToShownGame();
    });
    ui::MakeButton(
        "ExitGameClose", *m.plate, {420, 190}, {-240, -260}, "▶", "继续玩",
        [] {
            if (UIExitGame* exit = UIExitGame::Find()) exit->Close();
        },
        engine::Color::Hex(0x7BC96F));
    ui::MakeButton(
        "ExitGameQuit", *m.plate, {420, 190}, {240, -260}, "🚪", "退出",
        [] {
            if (UIExitGame* exit = UIExitGame::Find()) exit->ExitGame();
        },
        engine::Color::Hex(0xC9C1B6));
}

void UIExitGame::Update() {
    if (!engine::Engine::Get().input().backPressed()) return;
    // Behind the loading cover the scene is on its way out: the key waits for the next scene.
    if (presentation::SceneLoader::changePending()) {
        engine::Log("退出面板: 场景切换中，返回键不处理");
        return;
    }
    // exists() comes first, so Instance() is asked for only when there is a loader.
    if (presentation::SceneLoader::exists() && presentation::SceneLoader::Instance().coverShown())
        return;
    Show();
}

void UIExitGame::Show() {
    // The panel lasts for the run; after a language switch it is made again in the new one.
    if (builtInChinese_ != presentation::LanguageLocalization::IsChinese && !shown()) {
        // Only a hidden panel is rebuilt; one that is up keeps its language until a later Show.
        // The old canvas is switched off before Destroy, ahead of the new one with the same name.
        if (engine::GameObject* canvas = gameObject().FindChild("ExitGameCanvas")) {
            canvas->SetActive(false);
            canvas->Destroy();
        }
        Build();
    }
    if (engine::GameObject* panel = objExitUI.get())
        if (engine::GameObject* plate = panel->FindChild("ExitGameCanvasPlate")) FitToView(*plate);
    SetImg();
    time_.Stop();
    presentation::AudioManager::Instance().PlayEffect("按钮");
    presentation::SetShown(objExitUI, true);
    SetGameIcon();
}

void UIExitGame::SetImg() {
    for (const auto& handle : _imgs)
        if (engine::GameObject* img = handle.get())
            presentation::ApplyPicture(
                *img, presentation::LanguageLocalization::GetImg(img->name()), false);
}

void UIExitGame::SetGameIcon() {
    engine::GameObject* icon = _gameIcon.get();
    engine::GameObject* name = _gameName.get();
    if (_spreadUIList.empty()) {
        // With -1 GoToShownGame returns at once.
        _index = -1;
        if (icon) icon->SetActive(false);
        if (name) name->SetActive(false);
        return;
    }
    // The upper bound is exclusive: 3 games give an index of 0, 1 or 2. The same game can come up
    // twice running.
    _index = core::Random::Range(0, static_cast<int>(_spreadUIList.size()));
    const SpreadUINode& game = _spreadUIList[static_cast<std::size_t>(_index)];
    if (icon) {
        icon->SetActive(true);
        icon->GetComponent<engine::Image>()->glyph = game.Sprite;
    }
    if (name) {
        name->SetActive(true);
        name->GetComponent<engine::Text>()->text =
            presentation::LanguageLocalization::IsChinese ? game.Name : game.GlobalName;
    }
}

// Takes the package name, closes the panel, then jumps. GoToApp sets the time scale to 1 after
// Close has resumed time_.
void UIExitGame::GoToShownGame() {
    if (_index < 0 || _index >= static_cast<int>(_spreadUIList.size())) return;
    const std::string package = _spreadUIList[static_cast<std::size_t>(_index)].Packname;
    Close();
    UIMore::GoToApp(package);
}

void UIExitGame::Close() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    presentation::SetShown(objExitUI, false);
    time_.Resume();
}

void UIExitGame::ExitGame() {
    engine::Log("退出游戏");
    engine::Engine::Get().Quit();
}

bool UIExitGame::shown() const {
    const engine::GameObject* panel = objExitUI.get();
    return panel && panel->activeSelf();
}

}  // namespace ads
