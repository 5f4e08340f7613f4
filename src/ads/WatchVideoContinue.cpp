/*
 * Carries a failed run from the offer to either the game's failure path or a resumed run.
 * SetContinueUI opens the offer, or leaves it to Update while the panel slot is busy. A yes only
 * asks the host for a video; the host's answers, received through the bridge, then call the
 * methods that close the offer. A watched video leads through the countdown to game.resume with
 * the stored index, while the other endings call declined or videoFailed.
 */
#include "ads/WatchVideoContinue.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelBuild.h"
#include "ads/PanelSlot.h"
#include "core/MessageCenter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LocalizedPicture.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;
using presentation::SetShown;

engine::Ref<WatchVideoContinue> g_instance;

// Called here only with 1: each way back to the game restores normal speed before the game's
// callback runs.
void SetTimeScale(float scale) {
    engine::Engine::Get().clock().SetTimeScale(scale);
}

// Adds the group on first use and returns the same one afterwards, so reopening the offer does not
// pile up components.
engine::CanvasGroup& Group(engine::GameObject& object) {
    if (auto* g = object.GetComponent<engine::CanvasGroup>()) return *g;
    return object.AddComponent<engine::CanvasGroup>();
}

void SetCountText(engine::GameObject& time, const std::string& text) {
    time.GetComponent<engine::Text>()->text = text;
}

}  // namespace

WatchVideoContinue* WatchVideoContinue::Instance() {
    WatchVideoContinue* p = g_instance.get();
    // A panel marked for destruction is reported as null, so callers do not open an offer on a
    // panel that is about to go.
    return p && !p->gameObject().destroyPending() ? p : nullptr;
}

void WatchVideoContinue::Awake() {
    g_instance = this;
    using namespace HostAnswer;
    engine::Ref<WatchVideoContinue> self(this);
    // Wraps a member function as a plain callback that does nothing once the panel is gone, since
    // a host answer can come late.
    auto op = [self](void (WatchVideoContinue::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    HostBridge::AddReceiver(
        HostReceiver::kWatchVideoContinue, this,
        {{kAfterVideoForContinue, op(&WatchVideoContinue::AfterVideoForContinue)},
         {kFailVideoForContinue, op(&WatchVideoContinue::FailVideoForContinue)},
         {kLoadSuccessForContinue, op(&WatchVideoContinue::LoadSuccessForContinue)},
         {kLoadFailForContinue, op(&WatchVideoContinue::LoadFailForContinue)},
         {kShowLoadFail, op(&WatchVideoContinue::ShowLoadFail)},
         {kCloseWatchVideo, op(&WatchVideoContinue::CloseWatchVideo)}});
}

void WatchVideoContinue::OnDestroy() {
    HostBridge::RemoveReceiver(HostReceiver::kWatchVideoContinue, this);
}

// The panels and the flag are filled in by BuildWatchVideoContinue after AddComponent, so they are
// read here and not in Awake.
void WatchVideoContinue::Start() {
    PanelSlot::Occupy(_continueUI);
    PanelSlot::Occupy(_showloadfailUI);
    if (_watchVideoContinue) {
        engine::Log("看看执行不");
        HostBridge::Call(HostMethod::kInitVideoAds);
    }
}

void WatchVideoContinue::SetContinueUI(int dgindex) {
    // The index is kept even when the offer has to wait, and is handed to game.resume after the
    // countdown. A second call before that replaces it.
    _dgindex = dgindex;
    waiting_ = PanelSlot::Busy(_continueUI.get());
    if (waiting_) {
        engine::Log("continue offer waits for " + PanelSlot::Holder(_continueUI.get()));
        return;
    }
    OpenOffer();
}

void WatchVideoContinue::Update() {
    if (!waiting_ || PanelSlot::Busy(_continueUI.get())) return;
    waiting_ = false;
    OpenOffer();
}

void WatchVideoContinue::OpenOffer() {
    engine::GameObject* offer = _continueUI.get();
    engine::GameObject* board = _board.get();
    if (!offer || !board) return;
    using presentation::LanguageLocalization;
    // Pictures are looked up at each opening, not when the panel is built, so they follow the
    // language in use then. FindChild's result is used unchecked: the names "ContinueBoardText"
    // and "Words" must match those given in BuildWatchVideoContinue.
    presentation::ApplyPicture(*board->FindChild("ContinueBoardText"),
                               LanguageLocalization::GetImg("奖励界面UI"), false);
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* b = _continuebtn[i].get())
            presentation::ApplyPicture(*b->FindChild("Words"),
                                       LanguageLocalization::GetImg(i == 0 ? "是" : "否"), false);
    offer->SetActive(true);
    FitToView(*board);
    Group(*board).alpha = 0;
    // The board starts 300 units low and rises while fading in for 0.5 s; only then do both
    // buttons fade in together for another 0.5 s, so the offer is complete after about 1 s.
    board->transform().localPosition = {0, -300, 0};
    engine::Tween::Fade(Group(*board), 1, kAppearSeconds);
    engine::Ref<WatchVideoContinue> self(this);
    engine::Tween::MoveLocalY(*board, 0, kAppearSeconds).OnComplete([self] {
        if (!self) return;
        for (int i = 0; i < 2; ++i)
            if (engine::GameObject* b = self->_continuebtn[i].get())
                engine::Tween::Fade(Group(*b), 1, kAppearSeconds);
    });
    // Both buttons are made transparent at each opening, because the last one left them at full
    // alpha.
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* b = _continuebtn[i].get()) Group(*b).alpha = 0;
}

// The offer stays open here; it is closed by the host's answer or by the player's no.
void WatchVideoContinue::WatchVideoForContinue() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Log("看广告继续");
    HostBridge::Call(HostMethod::kShowVideoAD);
}

void WatchVideoContinue::HideOffer() {
    SetShown(_continueUI, false);
}

void WatchVideoContinue::OnNo() {
    engine::Log("看广告 按否");
    SetTimeScale(1);
    HideOffer();
    if (game.declined) game.declined();
}

// Ends through OnNo, so a missing video reaches the game as a refusal and declined is called once.
void WatchVideoContinue::OnNoVideo() {
    SetTimeScale(1);
    SetShown(_showloadfailUI, false);
    OnNo();
}

void WatchVideoContinue::AfterVideoForContinue() {
    SetTimeScale(1);
    HideOffer();
    engine::GameObject* time = _time.get();
    // A repeated answer during the countdown is ignored; otherwise a second sequence would run and
    // resume the game twice.
    if (!time || countdown_.running()) return;
    engine::ObjectHandle timeHandle = time;
    // Makes the step that puts up a number. Without reset it appears at once at full alpha and
    // normal size, as "3" does; with reset it returns there in 0.1 s from the faded, doubled state
    // that grow left. The text is held as a bare pointer, so it must outlive the sequence, as
    // string literals do.
    auto show = [timeHandle](const char* text, bool reset) {
        return [timeHandle, text, reset] {
            engine::GameObject* t = timeHandle.get();
            if (!t) return;
            t->SetActive(true);
            SetCountText(*t, text);
            auto* label = t->GetComponent<engine::Text>();
            if (reset) {
                engine::Tween::Fade(*label, 1, kCountResetSeconds);
                engine::Tween::Scale(*t, 1, kCountResetSeconds);
            } else {
                label->color.a = 1;
                t->transform().localScale = {1, 1, 1};
            }
        };
    };
    auto grow = [timeHandle] {
        if (engine::GameObject* t = timeHandle.get()) {
            engine::Tween::Fade(*t->GetComponent<engine::Text>(), 0, kCountSeconds);
            engine::Tween::Scale(*t, 2, kCountSeconds);
        }
    };
    engine::Ref<WatchVideoContinue> self(this);
    // Each wait is as long as the tween before it, so a number has finished growing before the
    // next one resets it: 1 + 0.1 + 1 + 0.1 + 1 gives about 3.2 s before the game resumes. A
    // change to one duration constant shifts the tween and its wait together.
    countdown_ = gameObject().StartSequence(engine::Sequence()
                                                .Do(show("3", false))
                                                .Do(grow)
                                                .Wait(kCountSeconds)
                                                .Do(show("2", true))
                                                .Wait(kCountResetSeconds)
                                                .Do(grow)
                                                .Wait(kCountSeconds)
                                                .Do(show("1", true))
                                                .Wait(kCountResetSeconds)
                                                .Do(grow)
                                                .Wait(kCountSeconds)
                                                .Do([self, timeHandle] {
                                                    // The number is hidden before resume runs, through
                                                    // its own handle, so this does not depend on the
                                                    // panel still being there.
                                                    SetShown(timeHandle, false);
                                                    if (self && self->game.resume)
                                                        self->game.resume(self->_dgindex);
                                                }));
}

void WatchVideoContinue::FailVideoForContinue() {
    SetTimeScale(1);
    HideOffer();
    if (game.videoFailed) game.videoFailed();
}

void WatchVideoContinue::ShowLoadFail() {
    // The no-video panel goes up before the offer goes down, so one of them is up throughout. The
    // game hears nothing until the player presses its button, which runs OnNoVideo.
    SetShown(_showloadfailUI, true);
    HideOffer();
}

void WatchVideoContinue::CloseWatchVideo() {
    core::MessageCenter::DispatchMessage("CloseWatchVideo");
}

WatchVideoContinue& BuildWatchVideoContinue(ContinueGame game, bool watchVideoContinue) {
    const Modal m = MakeModal("WatchVideoContinueCanvas", kPanelOrder, {1200, 760});
    // The component sits on the canvas, not on the mask that HideOffer hides, so hiding the offer
    // does not switch off the object that runs Update and the countdown.
    auto& panel = m.canvas->AddComponent<WatchVideoContinue>();
    panel.game = std::move(game);
    panel._watchVideoContinue = watchVideoContinue;
    m.mask->SetName("WatchVideoContinue");
    panel._continueUI = m.mask;
    panel._board = m.plate;
    engine::GameObject& board = *m.plate;
    ui::MakeGlyph("ContinueBoardPicture", board, {260, 260}, {0, 190}, "🎬");
    ui::MakeLabel("ContinueBoardText", board, {1100, 110}, {0, 10}, "", 60);
    engine::Ref<WatchVideoContinue> self(&panel);
    auto& yes = ui::MakeButton("ContinueYes", board, {360, 200}, {-240, -230}, "", "", [self] {
        if (self) self->WatchVideoForContinue();
    });
    auto& no = ui::MakeButton("ContinueNo", board, {360, 200}, {240, -230}, "", "", [self] {
        if (self) self->OnNo();
    });
    // A picture above the button's word (the localised pictures "是" and "否").
    for (auto* button : {&yes, &no}) {
        ui::MakeGlyph("Icon", button->gameObject(), {100, 100}, {0, 35},
                      button == &yes ? "📺" : "✖️");
        ui::MakeLabel("Words", button->gameObject(), {340, 70}, {0, -55}, "", 52,
                      engine::Color::Hex(0xFFFFFF));
    }
    // The order matters: OpenOffer gives index 0 the picture for yes and index 1 the one for no.
    panel._continuebtn[0] = &yes.gameObject();
    panel._continuebtn[1] = &no.gameObject();

    // The 3-2-1 countdown, over the scene once the offer is gone.
    auto& time = ui::MakeLabel("ContinueTime", *m.canvas, {400, 300}, {0, 0}, "3", 240,
                               engine::Color::Hex(0xFFD166));
    panel._time = &time.gameObject();
    // Hidden until the first countdown step activates it.
    time.gameObject().SetActive(false);

    // One order above the offer, since ShowLoadFail puts it up while the offer is still showing.
    const Modal noVideo =
        MakeModal("ContinueNoVideoCanvas", kPanelOrder + 1, {1000, 600}, m.canvas);
    noVideo.mask->SetName("ContinueNoVideo");
    ui::MakeGlyph("Picture", *noVideo.plate, {200, 200}, {0, 130}, "📭");
    ui::MakeLabel("Text", *noVideo.plate, {900, 100}, {0, -30},
                  Lines("现在没有视频可以看", "No video right now"), 54);
    ui::MakeButton("ContinueNoVideoOk", *noVideo.plate, {300, 160}, {0, -190}, "👌", "", [self] {
        if (self) self->OnNoVideo();
    });
    panel._showloadfailUI = noVideo.mask;
    return panel;
}

}  // namespace ads
