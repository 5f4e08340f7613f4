#include "minigames/dodge/DodgePauseMenu.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeWidgets.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"

namespace minigames::dodge {

namespace {

using widgets::HideNative;
using widgets::ObjectOf;
using widgets::SetTimeScale;
using widgets::SlideX;
using widgets::Sound;

// The dark backdrop behind the menu: the first child of the restart button's parent.
engine::GameObject* Backdrop(engine::GameObject* restart) {
    return restart && restart->parent() && !restart->parent()->children().empty()
               ? restart->parent()->children()[0]
               : nullptr;
}

}  // namespace

void DodgePauseMenu::Start() {
    engine::Ref<DodgePauseMenu> self(this);
    auto bind = [this, self](const engine::Ref<engine::Button>& button,
                             void (DodgePauseMenu::*f)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener(
                [self, f] {
                    if (self) (self.get()->*f)();
                },
                this);
    };
    bind(_pauseBtn[0], &DodgePauseMenu::OnPause);
    bind(_pauseBtn[1], &DodgePauseMenu::OnRestart);
    // The menu's third element resumes the game, as the pause toggle's second press does.
    bind(_pauseBtn[2], &DodgePauseMenu::OnPause);
}

void DodgePauseMenu::SlideToggle(float x, std::function<void()> done) {
    engine::GameObject* toggle = ObjectOf(_pauseBtn[0]);
    if (!toggle) {
        if (done) done();
        return;
    }
    engine::TweenHandle slide = engine::Tween::MoveLocalX(*toggle, x, DodgeGameUI::kSlideSeconds);
    if (done) slide.OnComplete(std::move(done));
}

void DodgePauseMenu::SetToggleClickable(bool clickable) {
    if (engine::Button* toggle = _pauseBtn[0].get()) toggle->interactable = clickable;
}

void DodgePauseMenu::OnPause() {
    engine::Log("点击暂停");
    HideNative();
    Sound("openChest");
    if (!_isPauseBtn) return;
    _isPauseBtn = false;
    engine::GameObject* board = _pauseUI.get();
    engine::GameObject* menu = board ? board->parent() : nullptr;
    engine::GameObject* restart = ObjectOf(_pauseBtn[1]);
    engine::GameObject* backdrop = Backdrop(restart);
    engine::Ref<DodgePauseMenu> self(this);
    if (_IsPauseBtn) {
        if (backdrop) backdrop->SetActive(true);
        if (menu) menu->SetActive(true);
        if (board) engine::Tween::MoveLocalY(*board, kMenuBoardShownY, kMenuOpenSeconds);
        SlideX(restart, kRestartShownX, kMenuOpenSeconds);
        engine::TweenHandle last = SlideX(ObjectOf(_pauseBtn[2]), kResumeShownX, kMenuOpenSeconds);
        last.OnComplete([self] {
            if (!self) return;
            self->_isPauseBtn = true;
            SetTimeScale(0);
        });
        if (!last.IsActive()) {
            _isPauseBtn = true;
            SetTimeScale(0);
        }
    } else {
        if (backdrop) backdrop->SetActive(false);
        SetTimeScale(1);
        if (board) engine::Tween::MoveLocalY(*board, kMenuBoardHiddenY, kMenuCloseSeconds);
        SlideX(restart, kRestartHiddenX, kMenuCloseSeconds);
        engine::ObjectHandle menuHandle(menu);
        engine::TweenHandle last =
            SlideX(ObjectOf(_pauseBtn[2]), kResumeHiddenX, kMenuCloseSeconds);
        auto closed = [self, menuHandle] {
            if (!self) return;
            self->_isPauseBtn = true;
            presentation::SetShown(menuHandle, false);
            HideNative();
        };
        last.OnComplete(closed);
        if (!last.IsActive()) closed();
    }
    _IsPauseBtn = !_IsPauseBtn;
}

void DodgePauseMenu::OnRestart() {
    DodgeGameUI::Instance().EndLevelLine();
    Sound("openChest");
    if (engine::GameObject* backdrop = Backdrop(ObjectOf(_pauseBtn[1]))) backdrop->SetActive(false);
    engine::Log("点击重来");
    SetTimeScale(1);
    presentation::SceneLoader::ReloadDirect(kSceneName);
    HideNative();
}

}  // namespace minigames::dodge
