/*
 * Leads the player through unlocking a dish by video, with the host answering by named messages. A
 * request makes the host load a video; the answer opens the panel as a question or as a "not open"
 * notice. Accept asks the host to play it, and a later reward or cancel ends in Close. curDishName
 * carries the dish from the opening of the panel to the reward, and waiting_ is true while a host
 * answer is due.
 */
#include "ads/UIRewardVideo.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelBuild.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"
#include "presentation/VoiceManager.h"
#include "save/DataManager.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

}  // namespace

void UIRewardVideo::Awake() {
    RegisterInstance();
    using namespace HostAnswer;
    engine::Ref<UIRewardVideo> self(this);
    // Wraps a method as a host callback that checks the reference before calling, since an answer
    // can come long after the request.
    auto op = [self](void (UIRewardVideo::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    HostBridge::AddReceiver(HostReceiver::kUIRewardVideo, this,
                            {{kShowRemind, op(&UIRewardVideo::ShowRemind)},
                             {kShowLoadFail, op(&UIRewardVideo::ShowLoadFail)},
                             {kRewardAndUnlock, op(&UIRewardVideo::RewardAndUnlock)},
                             {kCancelAndContinue, op(&UIRewardVideo::CancelAndContinue)}});
}

void UIRewardVideo::OnDestroy() {
    HostBridge::RemoveReceiver(HostReceiver::kUIRewardVideo, this);
}

// waiting_ is set before the call, so an answer arriving during the call can clear it without
// being overwritten here.
void UIRewardVideo::RewardVideoUnit_IWannaToUnlock() {
    waiting_ = true;
    HostBridge::Call(HostMethod::kLoadOppoRewardVideoAD);
}

// Common to both answers: the wait is over, the text is set, and the clock stops until Accept or
// Decline sets it to 1. Without a video the play button is disabled and dimmed to 0.4, leaving
// cancel as the way out.
void UIRewardVideo::ShowPanel(const std::string& text, bool playWorks) {
    waiting_ = false;
    if (engine::GameObject* t = textInfo.get()) t->GetComponent<engine::Text>()->text = text;
    if (engine::GameObject* play = btnPlay.get()) {
        play->GetComponent<engine::Button>()->interactable = playWorks;
        play->GetComponent<engine::CanvasGroup>()->alpha = playWorks ? 1.0f : 0.4f;
    }
    presentation::SetShown(objMain, true);
    engine::Engine::Get().clock().SetTimeScale(0);
}

void UIRewardVideo::ShowRemind() {
    // The name is fixed here, so a later change of the selection in the save data doesn't alter
    // which dish the reward unlocks.
    curDishName = save::DataManager::Instance().GetGameData().selectDishName.value_or("");
    const std::string name = presentation::LanguageLocalization::TextOrKey(curDishName);
    ShowPanel(presentation::LanguageLocalization::IsChinese
                  ? "是否观看免费视频解锁" + name + "？"
                  : "Watch a free video to unlock " + name + "?",
              true);
    // The question is for a grown-up: the child is told to fetch one.
    presentation::VoiceManager::Instance().PlayVoices(std::string(kQuestionVoice));
}

void UIRewardVideo::ShowLoadFail() {
    curDishName = save::DataManager::Instance().GetGameData().selectDishName.value_or("");
    const std::string name = presentation::LanguageLocalization::TextOrKey(curDishName);
    ShowPanel(presentation::LanguageLocalization::IsChinese ? name + "尚未开放"
                                                            : name + " is not open yet",
              false);
    presentation::VoiceManager::Instance().PlayVoices(std::string(kNotOpenVoice));
}

// Hides the panel without calling Close, which would clear curDishName and leave the reward with
// no dish to unlock; onClosed waits for the host's answer too.
void UIRewardVideo::Accept() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    waiting_ = true;
    HostBridge::Call(HostMethod::kShowOppoRewardVideoAD);
    engine::Engine::Get().clock().SetTimeScale(1);
    // The dish stays remembered until the reward or a cancel arrives.
    presentation::SetShown(objMain, false);
}

void UIRewardVideo::Decline() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(1);
    Close();
}

void UIRewardVideo::RewardAndUnlock() {
    save::DataManager& data = save::DataManager::Instance();
    // GetDishData hands back an optional, and the changed dish is passed to UpdateDishData to be
    // stored. An unknown name unlocks nothing, but the flow still closes.
    if (std::optional<save::Dish> dish = data.GetDishData(curDishName)) {
        dish->isLock = false;
        data.UpdateDishData(*dish);
        engine::Log("解锁" + curDishName);
    } else {
        engine::LogWarning("reward for no dish named '" + curDishName + "': nothing unlocked");
    }
    // Close comes last because it clears the name used above.
    Close();
}

void UIRewardVideo::CancelAndContinue() {
    Close();
}

// The common end of decline, reward and cancel. State is cleared and the panel hidden before
// onClosed runs, so the callback may start a new request. The clock isn't touched here: Accept and
// Decline have set it already.
void UIRewardVideo::Close() {
    waiting_ = false;
    curDishName.clear();
    presentation::SetShown(objMain, false);
    if (onClosed) onClosed();
}

bool UIRewardVideo::shown() const {
    const engine::GameObject* m = objMain.get();
    return m && m->activeSelf();
}

UIRewardVideo& BuildRewardVideoPanel() {
    const Modal m = MakeModal("RewardVideoCanvas", kPanelOrder, {1200, 720});
    auto& panel = m.canvas->AddComponent<UIRewardVideo>();
    m.mask->SetName("UI_RewardVideo");
    panel.objMain = m.mask;
    ui::MakeGlyph("RewardVideoPicture", *m.plate, {240, 240}, {0, 170}, "🎁");
    panel.textInfo =
        &ui::MakeLabel("RewardVideoText", *m.plate, {1100, 160}, {0, -20}, "", 56).gameObject();
    engine::Ref<UIRewardVideo> self(&panel);
    auto& play = ui::MakeButton(
        "btnPlay", *m.plate, {400, 180}, {-240, -220}, "📺", "看视频",
        [self] {
            if (self) self->Accept();
        },
        engine::Color::Hex(0x7BC96F));
    // ShowPanel sets the alpha on this group without checking for null, so the button must have
    // one.
    play.gameObject().AddComponent<engine::CanvasGroup>();
    panel.btnPlay = &play.gameObject();
    panel.btnCancel =
        &ui::MakeButton("btnCancle", *m.plate, {400, 180}, {240, -220}, "✖️", "不了", [self] {
             if (self) self->Decline();
         }).gameObject();
    return panel;
}

}  // namespace ads
