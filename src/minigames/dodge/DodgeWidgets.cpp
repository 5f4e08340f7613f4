/*
 * Thin wrappers that spare the panels from reaching for the audio, clock and ad singletons
 * themselves, plus slides that accept a missing widget.
 */
#include "minigames/dodge/DodgeWidgets.h"

#include "ads/UIShowAd.h"
#include "engine/Engine.h"
#include "presentation/AudioManager.h"

namespace minigames::dodge::widgets {

void Sound(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

void SetTimeScale(float scale) {
    engine::Engine::Get().clock().SetTimeScale(scale);
}

void HideNative() {
    ads::UIShowAd::Instance().HideNative();
}

// Gives null for an empty reference, which SlideX and SlideY accept, so the calls can be chained
// without a check.
engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.get();
    return b ? &b->gameObject() : nullptr;
}

// OutBack runs a little past the target before it settles there.
engine::TweenHandle SlideY(engine::GameObject* object, float y, float seconds) {
    if (!object) return {};
    return engine::Tween::MoveLocalY(*object, y, seconds).SetEase(engine::Ease::OutBack);
}

engine::TweenHandle SlideX(engine::GameObject* object, float x, float seconds) {
    if (!object) return {};
    return engine::Tween::MoveLocalX(*object, x, seconds).SetEase(engine::Ease::OutBack);
}

}  // namespace minigames::dodge::widgets
