/*
 * Drives a round from intro to result. PlayVSDB stores the round's data and plays the versus
 * intro; its end leads to OnStart, which has the level built and plays the ready-go sign, and the
 * sign's end leads to OnStartTime, which sets `_isStart`. Only then does Update count `_time`
 * down, and at zero it starts the victory, whose end calls SetnextUI. Failures arrive through
 * OnNinjaDown or OnTargetFoughtBack and lead to the continue offer, a lost life or the again
 * panel.
 */
#include "minigames/dodge/DodgeGameUI.h"

#include <algorithm>
#include <cstdio>

#include "ads/PanelSlot.h"
#include "core/WaitToDoSomething.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "kit/MiniGame.h"
#include "kit/order/AdBreak.h"
#include "kit/results/ArcadeResultPanel.h"
#include "minigames/dodge/DodgeLevelPanel.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "minigames/dodge/DodgePauseMenu.h"
#include "minigames/dodge/DodgeProgress.h"
#include "minigames/dodge/DodgeWidgets.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"

namespace minigames::dodge {

namespace {

using widgets::HideNative;
using widgets::ObjectOf;
using widgets::SetTimeScale;
using widgets::SlideY;
using widgets::Sound;

}  // namespace

void DodgeGameUI::Start() {
    // Pop-ups, ads and the continue offer wait while a result panel is up.
    ads::PanelSlot::Occupy(_againUI);
    ads::PanelSlot::Occupy(_nextUI);
    engine::Ref<DodgeGameUI> self(this);
    // Each click handler holds a Ref and checks it, so a click after this object is gone does
    // nothing. A button that is not set is skipped.
    auto bind = [this, self](const engine::Ref<engine::Button>& button, void (DodgeGameUI::*f)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener(
                [self, f] {
                    if (self) (self.get()->*f)();
                },
                this);
    };
    bind(_nextbtn, &DodgeGameUI::OnNext);
    bind(_againbtn, &DodgeGameUI::OnAgain);
    bind(_againHomeBtn, &DodgeGameUI::OnAgainHome);
}

void DodgeGameUI::PlayVSDB(int index, float time, int Dgindex) {
    const DodgeIntro* intro = table.Intro(index);
    // Returns before any state changes, so the level panel stays up for another choice.
    if (!intro) {
        engine::LogWarning("dodge: no intro of kind " + std::to_string(index));
        return;
    }
    if (kit::MiniGame* game = kit::MiniGame::Find()) game->NewRound();
    _watchvideocontinue = 0;
    Sound("openChest");
    _dgindex = Dgindex;
    _time = time;
    DodgeLevelPanel::Instance().Show(false);
    _index = intro->templateIndex;
    engine::SkeletonAnimation* versus = _vsDB.get();
    if (!versus) {
        // Without an intro object the round goes straight on to the level.
        OnStart(intro->animation);
        return;
    }
    versus->gameObject().SetActive(true);
    if (dressVersus) dressVersus(intro->animation);
    versus->PlayAnimation(intro->animation, 1);
    // Drops the listener of an earlier intro first; with two attached, OnStart would run twice and
    // build the level twice.
    versus->onComplete.RemoveListener(vsListener_);
    vsListener_ =
        versus->onComplete.AddListener([this](const std::string& clip) { OnStart(clip); }, this);
}

// The clip name is not used, so PlayVSDB can also call this directly. The level must be built
// before SayHowToPlay, which looks for the ninja in the world.
void DodgeGameUI::OnStart(const std::string& /*clip*/) {
    if (engine::SkeletonAnimation* versus = _vsDB.get()) {
        versus->onComplete.RemoveListener(vsListener_);
        versus->gameObject().SetActive(false);
    }
    vsListener_ = 0;
    DodgeManager::Instance().CreateLevels(_index);
    SayHowToPlay();
    engine::SkeletonAnimation* tips = _tipsDB.get();
    if (!tips) {
        OnStartTime("ReadyGo2");
        return;
    }
    tips->gameObject().SetActive(true);
    tips->PlayAnimation("ReadyGo2", 1);
    tips->onComplete.RemoveListener(tipsListener_);
    tipsListener_ =
        tips->onComplete.AddListener([this](const std::string& clip) { OnStartTime(clip); }, this);
}

void DodgeGameUI::SayHowToPlay() {
    // The ninja's control mode is the level's: run along a line, move anywhere, or shoot.
    const DodgeNinja* ninja = engine::Engine::Get().world().FindFirstOfType<DodgeNinja>();
    if (!ninja) return;
    // Keeps the index inside the three voices: a mode of 0 plays the first, 5 the third.
    const int mode = std::clamp(ninja->_levelindex, 1, 3);
    presentation::VoiceManager::Instance().PlayVoices(
        std::string(kHowToPlayVoices[static_cast<std::size_t>(mode - 1)]));
}

void DodgeGameUI::OnStartTime(const std::string& /*clip*/) {
    if (engine::SkeletonAnimation* tips = _tipsDB.get()) {
        tips->onComplete.RemoveListener(tipsListener_);
        tips->gameObject().SetActive(false);
    }
    tipsListener_ = 0;
    Sound("ready");
    if (engine::Camera* cam = camera.get()) {
        // The zoom goes to the punch size and back, 0.1 s each way. The callbacks hold references
        // and check them, since the camera may go away while a tween runs.
        engine::Ref<engine::Camera> ref(cam);
        auto get = [ref] { return ref ? ref->orthographicSize : kCameraSize; };
        auto set = [ref](float size) {
            if (ref) ref->orthographicSize = size;
        };
        engine::GameObject* owner = &cam->gameObject();
        engine::ObjectHandle ownerHandle(owner);
        engine::Tween::To(*owner, get, set, kCameraPunchSize, kPunchSeconds)
            .OnComplete([ownerHandle, get, set] {
                if (engine::GameObject* o = ownerHandle.get())
                    engine::Tween::To(*o, get, set, kCameraSize, kPunchSeconds);
            });
    }
    if (engine::Text* text = _timeUI.get()) {
        if (engine::GameObject* box = text->gameObject().parent()) box->SetActive(true);
        text->text = timeText();
    }
    // Set only now, so the intro and the ready-go sign cost none of the round's time.
    _isStart = true;
    DodgeManager::Instance().MoveDoor();
    DodgePauseMenu::Instance().SlideToggle(DodgePauseMenu::kShownX);
}

// Two decimals: 9.876 is shown as 9.88.
std::string DodgeGameUI::timeText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(_time));
    return text;
}

void DodgeGameUI::Update() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    // A frame without elapsed time, as in a frozen game, leaves the countdown and its text alone.
    if (dt == 0 || !_isStart) return;
    _time -= dt;
    engine::Text* text = _timeUI.get();
    if (text) text->text = timeText();
    // The last step can overshoot: 0.01 less 0.016 is -0.006, which would read "-0.01", so the
    // text is replaced below.
    if (_time > 0) return;
    DodgeManager::Instance().VictoryManager();
    // Ends the countdown, so the victory is started once per round.
    _isStart = false;
    if (text) text->text = "0.0";
    engine::Log("时间到了");
    DodgePauseMenu::Instance().SetToggleClickable(false);
    // Progress is written as the countdown ends and does not wait for the win panel.
    WriteWin(_dgindex);
}

// Takes the round off the screen and brings the level panel back. `time` is only stored; PlayVSDB
// overwrites it before the next countdown.
void DodgeGameUI::SetTime(float time) {
    if (engine::Text* text = _timeUI.get())
        if (engine::GameObject* box = text->gameObject().parent()) box->SetActive(false);
    _isStart = false;
    _time = time;
    DodgeManager::Instance().ClearLevel();
    DodgeLevelPanel::Instance().Show(true);
}

// The board is the panel's third child, so the order of the children in the panel matters. A
// missing panel or a shorter one gives null.
engine::GameObject* DodgeGameUI::Board(const engine::ObjectHandle& panel) const {
    engine::GameObject* p = panel.get();
    return p && p->children().size() > 2 ? p->children()[2] : nullptr;
}

void DodgeGameUI::Finish(bool won) {
    if (kit::MiniGame* game = kit::MiniGame::Find()) game->Finish(won);
}

void DodgeGameUI::SetnextUI() {
    engine::Log("胜利");
    presentation::VoiceManager::Instance().PlayVoices(
        std::string(kit::ArcadeResultPanel::kSuccessVoice));
    presentation::SetShown(_nextUI, true);
    // OnNext leaves the button disabled, so it has to be enabled each time the panel shows.
    if (engine::Button* b = _nextbtn.get()) b->interactable = true;
    SlideY(Board(_nextUI), kNextBoardShownY, kSlideSeconds);
    SlideY(ObjectOf(_nextbtn), kNextButtonShownY, kSlideSeconds);
    Finish(true);
}

void DodgeGameUI::OnNext() {
    // A second tap while the panel leaves does nothing.
    if (engine::Button* b = _nextbtn.get()) b->interactable = false;
    UmengEndLevel(_levelindex);
    SetTimeScale(1);
    DodgePauseMenu::Instance().SetToggleClickable(true);
    SlideY(Board(_nextUI), kNextBoardHiddenY, kSlideSeconds);
    engine::Ref<DodgeGameUI> self(this);
    // The level is cleared and the panel hidden only when the button has slid out, so both stay in
    // place during the slide. Unlock gets the slot plus 3: slot 2 gives 5.
    SlideY(ObjectOf(_nextbtn), kNextButtonHiddenY, kSlideSeconds).OnComplete([self] {
        if (!self) return;
        self->SetTime(10);
        presentation::SetShown(self->_nextUI, false);
        DodgePauseMenu::Instance().SlideToggle(DodgePauseMenu::kHiddenX);
        presentation::AudioManager::Instance().StopAllEffectAndVoice();
        DodgeLevelPanel::Instance().Unlock(self->_dgindex + 3);
    });
    HideNative();
}

// Shared by both kinds of failure. With `freezeWhenShown` the time scale drops to 0 only when the
// again button has arrived, not while the panel is still sliding in.
void DodgeGameUI::ShowAgainPanel(bool freezeWhenShown) {
    presentation::SetShown(_againUI, true);
    presentation::VoiceManager::Instance().PlayVoices(
        std::string(kit::ArcadeResultPanel::kFailVoice));
    if (engine::Button* b = _againbtn.get()) b->interactable = true;
    if (engine::Button* b = _againHomeBtn.get()) b->interactable = true;
    _isStart = false;
    SlideY(Board(_againUI), kAgainBoardShownY, kSlideSeconds);
    engine::TweenHandle arrive = SlideY(ObjectOf(_againbtn), kAgainButtonShownY, kSlideSeconds);
    if (freezeWhenShown) arrive.OnComplete([] { SetTimeScale(0); });
    Finish(false);
}

void DodgeGameUI::OnNinjaDown() {
    // With the offer on, the first failure brings the count to 1 and makes the offer, and the
    // second brings it to 2 and shows the again panel. With it off, the first failure already
    // counts 2, so the offer is passed over.
    _watchvideocontinue += _watchVideoContinue ? 1 : 2;
    if (_watchvideocontinue == 1) {
        _isStart = false;
        SetContinueUI(_index);
        return;
    }
    ShowAgainPanel(false);
    kit::LoadNShow(false);
}

void DodgeGameUI::OnTargetFoughtBack() {
    if (!level3) return;
    // Closes the gate until the retry time is over, so several targets striking within that second
    // count as one failure.
    level3 = false;
    _watchvideocontinue += _watchVideoContinue ? 1 : 2;
    engine::Ref<DodgeGameUI> self(this);
    auto retry = [self] {
        if (self) self->level3 = true;
    };
    if (_watchvideocontinue == 1) {
        _isStart = false;
        SetContinueUI(_index);
        // The level stays for a second after the offer is made, then it is removed and the gate
        // opens again.
        core::WaitToDoSomething::Instance().DoThis(kTargetRetrySeconds, [self] {
            if (!self) return;
            DodgeManager::Instance().DesLevel();
            self->level3 = true;
        });
        return;
    }
    kit::LoadNShow(false);
    // SetHp gives 2 lives: the first failure here leaves 1 and the fight goes on, the second
    // leaves 0 and falls through to the again panel.
    levelhp -= 1;
    if (DodgeNinja* ninja = DodgeManager::Instance().SetNinjaContinue()) ninja->ReduceHp();
    core::WaitToDoSomething::Instance().DoThis(kTargetRetrySeconds, retry);
    if (levelhp > 0) return;
    SetTimeScale(1);
    DodgePauseMenu::Instance().SetToggleClickable(false);
    ShowAgainPanel(true);
}

// Without a handler this calls OnNinjaDown again. The count is 1 by then, so it rises to 2 and the
// again panel shows; the two methods do not keep calling each other.
void DodgeGameUI::SetContinueUI(int index) {
    if (continueOffer) {
        continueOffer(index);
        return;
    }
    engine::Log("SetContinueUI(" + std::to_string(index) +
                "): continue after a video is not available yet");
    // As when the child declines the offer: on to the again panel.
    OnNinjaDown();
}

// `_time` is left as it was, so the countdown resumes where it stopped. The level is rebuilt
// before SetNinjaContinue, so that the call meets the new level's ninja.
void DodgeGameUI::ContinueAfterVideo() {
    _isStart = true;
    SetHp();
    DodgeManager::Instance().CreateLevels(_index);
    DodgeManager::Instance().SetNinjaContinue();
}

void DodgeGameUI::OnAgain() {
    if (engine::Button* b = _againbtn.get()) b->interactable = false;
    UmengEndLevel(_levelindex);
    // ShowAgainPanel may have frozen time, so the scale is restored before the slides start.
    SetTimeScale(1);
    DodgePauseMenu::Instance().SetToggleClickable(true);
    SlideY(Board(_againUI), kAgainBoardHiddenY, kSlideSeconds);
    engine::Ref<DodgeGameUI> self(this);
    SlideY(ObjectOf(_againbtn), kAgainButtonHiddenY, kSlideSeconds).OnComplete([self] {
        if (!self) return;
        self->SetTime(10);
        presentation::SetShown(self->_againUI, false);
        // The scene reload is handed to SlideToggle as its callback, after the level has been
        // cleared and the panel hidden.
        DodgePauseMenu::Instance().SlideToggle(
            DodgePauseMenu::kHiddenX, [] { presentation::SceneLoader::ReloadDirect(kSceneName); });
        presentation::AudioManager::Instance().StopAllEffectAndVoice();
    });
    HideNative();
}

void DodgeGameUI::OnAgainHome() {
    // Both buttons are disabled, so a second tap cannot start another exit. There is no slide
    // here: the title is asked for at once.
    if (engine::Button* b = _againbtn.get()) b->interactable = false;
    if (engine::Button* b = _againHomeBtn.get()) b->interactable = false;
    UmengEndLevel(_levelindex);
    SetTimeScale(1);
    presentation::AudioManager::Instance().StopAllEffectAndVoice();
    HideNative();
    kit::MiniGame::Instance().ReturnToTitle();
}

// Keeps the number so that the buttons and EndLevelLine can log the end of the same level later.
void DodgeGameUI::UmengStartLevel(int level) {
    _levelindex = level;
    engine::Log("Level_DodgeGame_" + std::to_string(level));
}

void DodgeGameUI::EndLevelLine() {
    UmengEndLevel(_levelindex);
}

void DodgeGameUI::UmengEndLevel(int level) {
    engine::Log("Level_DodgeGame_" + std::to_string(level));
}

}  // namespace minigames::dodge
