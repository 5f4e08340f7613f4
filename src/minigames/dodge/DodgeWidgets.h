#pragma once
// Small helpers the dodging game's panels share: their sounds, the clock, the native ad they
// take away, and the springy slides of their widgets.
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace minigames::dodge::widgets {

void Sound(const char* name);
void SetTimeScale(float scale);
// Leaving or restarting the game's screens takes a native ad that is up away.
void HideNative();
[[nodiscard]] engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button);
// Slides a widget to local y (or x) with the panels' springy ease; nothing without a widget.
engine::TweenHandle SlideY(engine::GameObject* object, float y, float seconds);
engine::TweenHandle SlideX(engine::GameObject* object, float x, float seconds);

}  // namespace minigames::dodge::widgets
