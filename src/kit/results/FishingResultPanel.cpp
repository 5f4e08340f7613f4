/*
 * Ends a fishing round with a frozen game and a single panel. BuildFishingResultPanel assembles
 * the shared parts plus one picture and an empty caption. Success and Fail stop the clock, show
 * the root and swap the glyph in that one picture. Return and Replay set the clock going again and
 * then load a scene, so whoever adds another way out has to restore the time scale too.
 */
#include "kit/results/FishingResultPanel.h"

#include "ads/PanelSlot.h"
#include "engine/Engine.h"
#include "kit/results/ResultPanelParts.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"
#include "presentation/drawing/SceneSprites.h"

namespace kit {

namespace {

using presentation::SetShown;

}  // namespace

void FishingResultPanel::Success() {
    presentation::AudioManager::Instance().PlayEffect("小游戏通关");
    presentation::VoiceManager::Instance().PlayVoices(std::string(kSuccessVoice));
    // Freezes everything that runs on game time. The burst still plays, because
    // BuildResultPanelParts sets it to unscaled time.
    engine::Engine::Get().clock().SetTimeScale(0);
    HidePauseButton();
    SetShown(objUI, true);
    if (engine::ParticleBurst* p = ps.get()) p->Play();
    // Both results write to the same renderer, so a later call replaces the earlier picture
    // instead of adding a second. The glyph is read from the field now, so the game can change it
    // after the panel is built.
    if (engine::SpriteRenderer* picture = img.get()) picture->SetGlyph(success);
}

void FishingResultPanel::Fail() {
    presentation::AudioManager::Instance().PlayEffect("小游戏失败");
    presentation::VoiceManager::Instance().PlayVoices(std::string(kFailVoice));
    engine::Engine::Get().clock().SetTimeScale(0);
    HidePauseButton();
    SetShown(objUI, true);
    // Ends a celebration that an earlier Success may have started, since both results share the
    // burst.
    if (engine::ParticleBurst* p = ps.get()) p->Stop();
    if (engine::SpriteRenderer* picture = img.get()) picture->SetGlyph(fail);
}

void FishingResultPanel::Return(const std::string& sceneName) {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    // Undoes the 0 set by Success or Fail, which would otherwise hold up game time after the panel
    // is left.
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SceneLoader::Instance().LoadScene(sceneName, false, true);
}

void FishingResultPanel::Replay() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(1);
    // Replay loads the active scene by name, with the same loader flags as Return.
    presentation::SceneLoader::Instance().LoadScene(engine::Engine::Get().scenes().activeScene(),
                                                    false, true);
}

FishingResultPanel& BuildFishingResultPanel(const std::string& returnScene) {
    auto& root = engine::Engine::Get().world().CreateObject("SmallGameUI2");
    auto& panel = root.AddComponent<FishingResultPanel>();
    panel.returnScene = returnScene;
    engine::Ref<FishingResultPanel> self(&panel);
    ResultPanelParts parts = BuildResultPanelParts(
        root,
        [self] {
            if (self) self->Replay();
        },
        [self] {
            // The scene name is read from the panel at the press, not captured at build time, so a
            // later change to returnScene takes effect.
            if (self) self->Return(self->returnScene);
        });
    panel.objUI = parts.root;
    ads::PanelSlot::Occupy(*parts.root);
    panel.ps = parts.burst;
    panel.objNext = parts.next;
    panel.objBack = parts.back;
    // Starts with the success glyph only as a filler: the root is hidden until Success or Fail has
    // its turn, and each sets its own glyph.
    panel.img =
        &presentation::sprites::Glyph("img", parts.plate, kResultPictureAt, kResultPictureSize,
                                      panel.success, kResultPanelLayer + 3);
    // Success and Fail leave this text alone, so the game's line stays whichever result is shown.
    panel.caption = &presentation::sprites::Label({.name = "caption",
                                                   .parent = parts.plate,
                                                   .at = kResultCaptionAt,
                                                   .box = {9, 1.2f},
                                                   .text = "",
                                                   .textHeight = 1.0f,
                                                   .color = engine::Color::Hex(0x5A2E0C),
                                                   .layer = kResultPanelLayer + 3});
    return panel;
}

}  // namespace kit
