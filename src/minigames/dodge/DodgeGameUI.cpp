#include "minigames/dodge/DodgeGameUI.h"

#include <cstdio>

#include "ads/UIShowAd.h"
#include "core/WaitToDoSomething.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "kit/MiniGame.h"
#include "kit/order/AdBreak.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "minigames/dodge/DodgeProgress.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"

namespace minigames::dodge {

namespace {

void Sound(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

void SetTimeScale(float scale) {
    engine::Engine::Get().clock().SetTimeScale(scale);
}

// Leaving or restarting the game's screens takes a native ad that is up away.
void HideNative() {
    ads::UIShowAd::Instance().HideNative();
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.get();
    return b ? &b->gameObject() : nullptr;
}

// Slides a widget to local y (or x) with the panels' springy ease.
engine::TweenHandle SlideY(engine::GameObject* object, float y, float seconds) {
    if (!object) return {};
    return engine::Tween::MoveLocalY(*object, y, seconds).SetEase(engine::Ease::OutBack);
}

engine::TweenHandle SlideX(engine::GameObject* object, float x, float seconds) {
    if (!object) return {};
    return engine::Tween::MoveLocalX(*object, x, seconds).SetEase(engine::Ease::OutBack);
}

}  // namespace

void DodgeGameUI::Start() {
    LevelPrefs();
    engine::Ref<DodgeGameUI> self(this);
    for (int i = 0; i < kLevelCount; ++i)
        if (engine::Button* b = _levelbtns[static_cast<std::size_t>(i)].get())
            b->onClick.AddListener(
                [self, i] {
                    if (self) self->OnLevelButton(i + 1);
                },
                this);
    auto bind = [this, self](const engine::Ref<engine::Button>& button, void (DodgeGameUI::*f)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener(
                [self, f] {
                    if (self) (self.get()->*f)();
                },
                this);
    };
    bind(_returnBtn, &DodgeGameUI::OnReturn);
    bind(_pauseBtn[0], &DodgeGameUI::OnPause);
    bind(_pauseBtn[1], &DodgeGameUI::OnRestart);
    // The menu's third element resumes the game, as the pause toggle's second press does.
    bind(_pauseBtn[2], &DodgeGameUI::OnPause);
    bind(_nextbtn, &DodgeGameUI::OnNext);
    bind(_againbtn, &DodgeGameUI::OnAgain);
}

void DodgeGameUI::LevelPrefs() {
    const DodgeKeys keys = ReadDodgeKeys();
    const auto open = OpenButtons(keys);
    for (int i = 0; i < kLevelCount; ++i)
        if (open[static_cast<std::size_t>(i)]) OpenButton(i);
    engine::Log(std::string(kRobotKey) + "=" + std::to_string(keys.robots));
}

void DodgeGameUI::OpenButton(int index) {
    engine::Button* b = _levelbtns[static_cast<std::size_t>(index)].get();
    if (!b) return;
    b->interactable = true;
    // Child 0 is the lock; child 1 what the open button shows.
    const auto& children = b->gameObject().children();
    if (!children.empty()) children[0]->SetActive(false);
    if (children.size() > 1) children[1]->SetActive(true);
}

bool DodgeGameUI::ButtonOpen(int index) const {
    if (index < 0 || index >= kLevelCount) return false;
    const engine::Button* b = _levelbtns[static_cast<std::size_t>(index)].get();
    if (!b || !b->interactable) return false;
    const auto& children = b->gameObject().children();
    return children.empty() || !children[0]->activeSelf();
}

void DodgeGameUI::OnLevelButton(int button) {
    // A level the game cannot build (its table or template unreadable) is refused here, so the
    // child never stands in an empty arena.
    const DodgeLevel* level = table.Level(button);
    const DodgeIntro* intro = level ? table.Intro(level->introKind) : nullptr;
    if (!intro || !DodgeManager::Instance().HasTemplate(intro->templateIndex)) {
        engine::LogWarning("dodge: no level for button " + std::to_string(button));
        Sound("error");
        return;
    }
    PlayVSDB(level->introKind, level->countdownSeconds, level->slot);
    UmengStartLevel(button);
}

void DodgeGameUI::PlayVSDB(int index, float time, int Dgindex) {
    const DodgeIntro* intro = table.Intro(index);
    if (!intro) {
        engine::LogWarning("dodge: no intro of kind " + std::to_string(index));
        return;
    }
    if (kit::MiniGame* game = kit::MiniGame::Find()) game->NewRound();
    _watchvideocontinue = 0;
    Sound("openChest");
    _dgindex = Dgindex;
    _time = time;
    presentation::SetShown(levelPanel, false);
    _index = intro->templateIndex;
    engine::SkeletonAnimation* versus = _vsDB.get();
    if (!versus) {
        OnStart(intro->animation);
        return;
    }
    versus->gameObject().SetActive(true);
    if (dressVersus) dressVersus(intro->animation);
    versus->PlayAnimation(intro->animation, 1);
    versus->onComplete.RemoveListener(vsListener_);
    vsListener_ =
        versus->onComplete.AddListener([this](const std::string& clip) { OnStart(clip); }, this);
}

void DodgeGameUI::OnStart(const std::string& /*clip*/) {
    if (engine::SkeletonAnimation* versus = _vsDB.get()) {
        versus->onComplete.RemoveListener(vsListener_);
        versus->gameObject().SetActive(false);
    }
    vsListener_ = 0;
    DodgeManager::Instance().CreateLevels(_index);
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

void DodgeGameUI::OnStartTime(const std::string& /*clip*/) {
    if (engine::SkeletonAnimation* tips = _tipsDB.get()) {
        tips->onComplete.RemoveListener(tipsListener_);
        tips->gameObject().SetActive(false);
    }
    tipsListener_ = 0;
    Sound("ready");
    if (engine::Camera* cam = camera.get()) {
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
    _isStart = true;
    DodgeManager::Instance().MoveDoor();
    SlidePause(kPauseShownX);
}

std::string DodgeGameUI::timeText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(_time));
    return text;
}

void DodgeGameUI::Update() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    if (dt == 0 || !_isStart) return;
    _time -= dt;
    engine::Text* text = _timeUI.get();
    if (text) text->text = timeText();
    if (_time > 0) return;
    DodgeManager::Instance().VictoryManager();
    _isStart = false;
    if (text) text->text = "0.0";
    engine::Log("时间到了");
    SetPauseClickable(false);
    WriteWin(_dgindex);
}

void DodgeGameUI::SetTime(float time) {
    if (engine::Text* text = _timeUI.get())
        if (engine::GameObject* box = text->gameObject().parent()) box->SetActive(false);
    _isStart = false;
    _time = time;
    DodgeManager::Instance().ClearLevel();
    presentation::SetShown(levelPanel, true);
}

engine::GameObject* DodgeGameUI::Board(const engine::ObjectHandle& panel) const {
    engine::GameObject* p = panel.get();
    return p && p->children().size() > 2 ? p->children()[2] : nullptr;
}

void DodgeGameUI::Finish(bool won) {
    if (kit::MiniGame* game = kit::MiniGame::Find()) game->Finish(won);
}

void DodgeGameUI::SetnextUI() {
    engine::Log("胜利");
    presentation::SetShown(_nextUI, true);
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
    SetPauseClickable(true);
    SlideY(Board(_nextUI), kNextBoardHiddenY, kSlideSeconds);
    engine::Ref<DodgeGameUI> self(this);
    SlideY(ObjectOf(_nextbtn), kNextButtonHiddenY, kSlideSeconds).OnComplete([self] {
        if (!self) return;
        self->SetTime(10);
        presentation::SetShown(self->_nextUI, false);
        self->SlidePause(kPauseHiddenX);
        presentation::AudioManager::Instance().StopAllEffectAndVoice();
        const int opened = self->_dgindex + 3;
        self->OpenButton(opened);
        Sound("razar");
        if (engine::Button* b = self->_levelbtns[static_cast<std::size_t>(opened)].get()) {
            const auto& burst = self->_effect[opened < 6 ? 0 : 1];
            if (burst) burst(b->gameObject());
        }
    });
    HideNative();
}

void DodgeGameUI::ShowAgainPanel(bool freezeWhenShown) {
    presentation::SetShown(_againUI, true);
    if (engine::Button* b = _againbtn.get()) b->interactable = true;
    _isStart = false;
    SlideY(Board(_againUI), kAgainBoardShownY, kSlideSeconds);
    engine::TweenHandle arrive = SlideY(ObjectOf(_againbtn), kAgainButtonShownY, kSlideSeconds);
    if (freezeWhenShown) arrive.OnComplete([] { SetTimeScale(0); });
    Finish(false);
}

void DodgeGameUI::OnNinjaDown() {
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
    level3 = false;
    _watchvideocontinue += _watchVideoContinue ? 1 : 2;
    engine::Ref<DodgeGameUI> self(this);
    auto retry = [self] {
        if (self) self->level3 = true;
    };
    if (_watchvideocontinue == 1) {
        _isStart = false;
        SetContinueUI(_index);
        core::WaitToDoSomething::Instance().DoThis(kTargetRetrySeconds, [self] {
            if (!self) return;
            DodgeManager::Instance().DesLevel();
            self->level3 = true;
        });
        return;
    }
    kit::LoadNShow(false);
    levelhp -= 1;
    if (DodgeNinja* ninja = DodgeManager::Instance().SetNinjaContinue()) ninja->ReduceHp();
    core::WaitToDoSomething::Instance().DoThis(kTargetRetrySeconds, retry);
    if (levelhp > 0) return;
    SetTimeScale(1);
    SetPauseClickable(false);
    ShowAgainPanel(true);
}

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

void DodgeGameUI::ContinueAfterVideo() {
    _isStart = true;
    SetHp();
    DodgeManager::Instance().CreateLevels(_index);
    DodgeManager::Instance().SetNinjaContinue();
}

void DodgeGameUI::OnAgain() {
    if (engine::Button* b = _againbtn.get()) b->interactable = false;
    UmengEndLevel(_levelindex);
    SetTimeScale(1);
    SetPauseClickable(true);
    SlideY(Board(_againUI), kAgainBoardHiddenY, kSlideSeconds);
    engine::Ref<DodgeGameUI> self(this);
    SlideY(ObjectOf(_againbtn), kAgainButtonHiddenY, kSlideSeconds).OnComplete([self] {
        if (!self) return;
        self->SetTime(10);
        presentation::SetShown(self->_againUI, false);
        self->SlidePause(kPauseHiddenX,
                         [] { presentation::SceneLoader::ReloadDirect(kSceneName); });
        presentation::AudioManager::Instance().StopAllEffectAndVoice();
    });
    HideNative();
}

void DodgeGameUI::SlidePause(float x, std::function<void()> done) {
    engine::GameObject* toggle = ObjectOf(_pauseBtn[0]);
    if (!toggle) {
        if (done) done();
        return;
    }
    engine::TweenHandle slide = engine::Tween::MoveLocalX(*toggle, x, kSlideSeconds);
    if (done) slide.OnComplete(std::move(done));
}

void DodgeGameUI::SetPauseClickable(bool clickable) {
    if (engine::Button* toggle = _pauseBtn[0].get()) toggle->interactable = clickable;
}

void DodgeGameUI::OnPause() {
    engine::Log("点击暂停");
    HideNative();
    Sound("openChest");
    if (!_isPauseBtn) return;
    _isPauseBtn = false;
    engine::GameObject* board = _pauseUI.get();
    engine::GameObject* menu = board ? board->parent() : nullptr;
    engine::GameObject* restart = ObjectOf(_pauseBtn[1]);
    engine::GameObject* backdrop =
        restart && restart->parent() && !restart->parent()->children().empty()
            ? restart->parent()->children()[0]
            : nullptr;
    engine::Ref<DodgeGameUI> self(this);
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

void DodgeGameUI::OnRestart() {
    UmengEndLevel(_levelindex);
    Sound("openChest");
    engine::GameObject* restart = ObjectOf(_pauseBtn[1]);
    if (restart && restart->parent() && !restart->parent()->children().empty())
        restart->parent()->children()[0]->SetActive(false);
    engine::Log("点击重来");
    SetTimeScale(1);
    presentation::SceneLoader::ReloadDirect(kSceneName);
    HideNative();
}

void DodgeGameUI::OnReturn() {
    UmengEndLevel(_levelindex);
    HideNative();
    Sound("openChest");
    SetTimeScale(1);
    engine::Log("点击返回");
    kit::MiniGame::Instance().ReturnToTitle();
}

void DodgeGameUI::UmengStartLevel(int level) {
    _levelindex = level;
    engine::Log("Level_DodgeGame_" + std::to_string(level));
}

void DodgeGameUI::UmengEndLevel(int level) {
    engine::Log("Level_DodgeGame_" + std::to_string(level));
}

}  // namespace minigames::dodge
