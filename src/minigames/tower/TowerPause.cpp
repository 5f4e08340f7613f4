#include "minigames/tower/TowerPause.h"

#include "ads/UIShowAd.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "kit/MiniGame.h"
#include "presentation/AudioManager.h"
#include "presentation/ShownObjects.h"

namespace minigames::tower {

namespace {

// Layout of the menu (canvas pixels): the panel drops this far, taking the pause button off
// the top of the screen; the board comes in from the left; the buttons rise from below.
constexpr float kPanelDownY = 370;
constexpr float kBoardAwayX = -1500;
constexpr float kButtonsShownY = -230;
constexpr float kButtonsAwayY = -1400;

engine::Clock& Clock() {
    return engine::Engine::Get().clock();
}

void Click() {
    presentation::AudioManager::Instance().PlayEffect("点击");
}

void SetClickable(const engine::ObjectHandle& h, bool on) {
    if (engine::GameObject* o = h.get())
        if (auto* button = o->GetComponent<engine::Button>()) button->interactable = on;
}

}  // namespace

void TowerPause::Update() {
    if (Clock().timeScale() != 0) return;
    _time += Clock().unscaledDeltaTime();
    if (engine::SkeletonAnimation* skel = _pauseDB.get()) skel->SetPoseAt("Idle", _time);
}

void TowerPause::OnPause() {
    if (open_) return;
    open_ = true;
    SetClickable(_pausebtn, false);
    Click();
    if (engine::SkeletonAnimation* skel = _pauseDB.get()) skel->gameObject().SetActive(true);
    presentation::SetShown(_run, false);
    engine::Ref<TowerPause> self(this);
    engine::Tween::MoveLocalY(gameObject(), kPanelDownY, 0.2f).OnComplete([self] {
        if (!self) return;
        if (engine::GameObject* buttons =
                self->_continuebtn.get() ? self->_continuebtn.get()->parent() : nullptr)
            // On real time: the clock stops as soon as the board is in, before they arrive.
            engine::Tween::MoveLocalY(*buttons, kButtonsShownY, 0.5f).SetUpdate(true);
        if (engine::GameObject* backdrop = self->_images[0].get()) {
            backdrop->SetActive(true);
            engine::Tween::Fade(*backdrop, 0.7f, 0.2f);
        }
        if (engine::GameObject* board = self->_images[1].get())
            engine::Tween::MoveLocalX(*board, 0, 0.2f).OnComplete([self] {
                if (self && self->_timescale) Clock().SetTimeScale(0);
            });
    });
}

void TowerPause::StopOpening() {
    // A press while the menu still slides in: the opening must not finish after it (its last
    // step stops the clock, which would hold the closing for good).
    engine::Tween::Kill(gameObject());
    if (engine::GameObject* board = _images[1].get()) engine::Tween::Kill(*board);
    if (engine::GameObject* buttons = _continuebtn.get() ? _continuebtn.get()->parent() : nullptr)
        engine::Tween::Kill(*buttons);
}

void TowerPause::OnContinue() {
    // Only an open menu closes: a stray press on its button while it is away would run a
    // closing that ends after the next opening began, leaving that one half done for good.
    if (!open_) return;
    Click();
    StopOpening();
    presentation::SetShown(_run, true);
    Clock().SetTimeScale(1);
    presentation::SetShown(_images[0], false);
    engine::GameObject* board = _images[1].get();
    if (!board) return;
    engine::Ref<TowerPause> self(this);
    engine::Tween::MoveLocalX(*board, kBoardAwayX, 0.2f).OnComplete([self] {
        if (!self) return;
        if (engine::GameObject* buttons =
                self->_continuebtn.get() ? self->_continuebtn.get()->parent() : nullptr)
            engine::Tween::MoveLocalY(*buttons, kButtonsAwayY, 0.5f);
        engine::Tween::MoveLocalY(self->gameObject(), 0, 0.2f).OnComplete([self] {
            if (!self) return;
            SetClickable(self->_pausebtn, true);
            if (engine::GameObject* backdrop = self->_images[0].get())
                engine::Tween::Fade(*backdrop, 0, 0.2f);
            if (engine::SkeletonAnimation* skel = self->_pauseDB.get())
                skel->gameObject().SetActive(false);
            self->open_ = false;
        });
    });
}

void TowerPause::OnReturn() {
    Click();
    StopOpening();
    Clock().SetTimeScale(1);
    engine::GameObject* board = _images[1].get();
    engine::Ref<TowerPause> self(this);
    auto leave = [self] {
        if (!self) return;
        presentation::SetShown(self->_images[0], false);
        engine::View::SetOrientation(engine::ViewOrientation::landscape);
        kit::MiniGame::Instance().ReturnToTitle();
        ads::UIShowAd::Instance().HideNative();
    };
    if (!board) {
        leave();
        return;
    }
    engine::Tween::MoveLocalX(*board, kBoardAwayX, 0.2f).OnComplete([self, leave] {
        if (!self) return;
        if (engine::GameObject* backdrop = self->_images[0].get())
            engine::Tween::Fade(*backdrop, 0, 0.2f);
        engine::Tween::MoveLocalY(self->gameObject(), 0, 0.2f).OnComplete(leave);
    });
}

}  // namespace minigames::tower
