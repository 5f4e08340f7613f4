/*
 * Shows the end of an arcade round and leads on from it. BuildArcadeResultPanel puts two hidden
 * pictures with captions on the shared card; Success or Fail then reveals the root and its own
 * picture, and picks the button that bounces. Both exits put the clock back to normal speed before
 * loading a scene. The first-run preference links the parts: Return overwrites it, and
 * SetBtnAnimation reads it.
 */
#include "kit/results/ArcadeResultPanel.h"

#include "ads/PanelSlot.h"
#include "engine/Engine.h"
#include "engine/io/Preferences.h"
#include "kit/results/ButtonBounce.h"
#include "kit/results/ResultPanelParts.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"
#include "presentation/drawing/SceneSprites.h"

namespace kit {

namespace {

using presentation::SetShown;

// Does nothing when the handle is empty or the object has no ButtonBounce, so a panel without one
// of the buttons still works.
void SetBounce(const engine::ObjectHandle& button, bool on) {
    if (engine::GameObject* b = button.get())
        if (ButtonBounce* bounce = b->GetComponent<ButtonBounce>()) bounce->SetEnabled(on);
}

}  // namespace

// Reveals the success picture without hiding the failure one, so a built panel is meant to show a
// single result; a replay gets a fresh panel with the reloaded scene.
void ArcadeResultPanel::Success() {
    presentation::AudioManager::Instance().PlayEffect("小游戏通关");
    presentation::VoiceManager::Instance().PlayVoices(std::string(kSuccessVoice));
    HidePauseButton();
    SetShown(objUI, true);
    if (engine::ParticleBurst* p = ps.get()) p->Play();
    SetShown(success, true);
    SetBtnAnimation();
}

void ArcadeResultPanel::Fail() {
    presentation::AudioManager::Instance().PlayEffect("小游戏失败");
    presentation::VoiceManager::Instance().PlayVoices(std::string(kFailVoice));
    HidePauseButton();
    SetShown(objUI, true);
    if (engine::ParticleBurst* p = ps.get()) p->Stop();
    SetShown(fail, true);
    SetBtnAnimation();
}

void ArcadeResultPanel::Return(const std::string& /*sceneName*/) {
    // Any value other than 1 sends SetBtnAnimation to its second branch, so after this return the
    // play-again button is the one that bounces.
    engine::Preferences::Get().SetInt(kFirstRunPuzzleKey, -1);
    presentation::AudioManager::Instance().PlayEffect("按钮");
    // This panel never stops the clock itself, but a caller may have done so, and the next scene
    // needs it running.
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SceneLoader::Instance().LoadScene(presentation::SceneNames::kTitle, false, false);
}

void ArcadeResultPanel::Replay() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SceneLoader::ReloadCurrent();
}

void ArcadeResultPanel::SetBtnAnimation() {
    const engine::Preferences& prefs = engine::Preferences::Get();
    if (prefs.GetInt(kFirstRunPuzzleKey, 0) == 1) {
        if (prefs.GetInt(kPuzzleLevelKey, 0) >= 4) SetBounce(objBack, true);
        // Below level 4 the bounces stay as BuildResultPanelParts left them: on for play again,
        // off for return.
        return;
    }
    SetBounce(objBack, false);
    SetBounce(objNext, true);
}

ArcadeResultPanel& BuildArcadeResultPanel() {
    namespace sp = presentation::sprites;
    auto& root = engine::Engine::Get().world().CreateObject("SmallGameUI");
    auto& panel = root.AddComponent<ArcadeResultPanel>();
    // The panel exists before the parts because the button callbacks capture this reference; they
    // test it first, so a press does nothing once it is empty.
    engine::Ref<ArcadeResultPanel> self(&panel);
    ResultPanelParts parts = BuildResultPanelParts(
        root,
        [self] {
            if (self) self->Replay();
        },
        [self] {
            if (self) self->Return();
        });
    panel.objUI = parts.root;
    ads::PanelSlot::Occupy(*parts.root);
    panel.ps = parts.burst;
    panel.objNext = parts.next;
    panel.objBack = parts.back;
    // Read once here, so the captions keep the language that was set when the panel was built.
    const bool zh = presentation::LanguageLocalization::IsChinese;
    // 903 lies above the card (901) and the buttons (902) and below the burst (905).
    constexpr int kLayer = kResultPanelLayer + 3;
    auto& won = engine::Engine::Get().world().CreateObject("success", parts.plate);
    sp::Glyph("Picture", &won, kResultPictureAt, kResultPictureSize, "🏆", kLayer);
    sp::Label({.name = "Text",
               .parent = &won,
               .at = kResultCaptionAt,
               .box = {9, 1.2f},
               .text = zh ? "过关啦！" : "You did it!",
               .textHeight = 1.0f,
               .color = engine::Color::Hex(0x5A2E0C),
               .layer = kLayer});
    // Hidden separately from the root: showing objUI would otherwise reveal both pictures at once.
    won.SetActive(false);
    panel.success = &won;
    auto& lost = engine::Engine::Get().world().CreateObject("fail", parts.plate);
    sp::Glyph("Picture", &lost, kResultPictureAt, kResultPictureSize, "⏰", kLayer);
    sp::Label({.name = "Text",
               .parent = &lost,
               .at = kResultCaptionAt,
               .box = {9, 1.2f},
               .text = zh ? "再试一次吧！" : "Let's try again!",
               .textHeight = 1.0f,
               .color = engine::Color::Hex(0x5A2E0C),
               .layer = kLayer});
    lost.SetActive(false);
    panel.fail = &lost;
    return panel;
}

}  // namespace kit
