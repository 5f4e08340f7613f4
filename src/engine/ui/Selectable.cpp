/*
 * Pointer callbacks only set two flags, and LateUpdate turns them into motion by stepping the
 * widget's feedbackScale towards pressedScale or back to 1. Interactability is worked out at each
 * query by walking up the parents, so a change to a canvas group counts at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
constexpr float kFeedbackSeconds = 0.08f;  // time to shrink fully or to spring back
}

void Selectable::Awake() {
    if (!gameObject().GetComponent<Widget>()) gameObject().AddComponent<Widget>();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::LateUpdate() {
    auto* widget = gameObject().GetComponent<Widget>();
    if (!widget || (!isPressed() && widget->feedbackScale == 1)) return;
    const float target = isPressed() && IsInteractable() ? pressedScale : 1.0f;
    const float range = pressedScale < 1 ? 1 - pressedScale : pressedScale - 1;
    // The step is a share of the full range, so any pressedScale takes the same time: 0.92 gives a
    // range of 0.08, and a frame of 0.016 s moves 0.016, five frames in all. A zero range steps by
    // 1 and lands on the target.
    const float step =
        range > 0 ? range * Engine::Get().clock().unscaledDeltaTime() / kFeedbackSeconds : 1;
    const float d = target - widget->feedbackScale;
    widget->feedbackScale =
        (d > step || d < -step) ? widget->feedbackScale + (d > 0 ? step : -step) : target;
}

// Snaps the scale to 1 instead of easing it, so the widget is not left shrunk.
void Selectable::OnDisable() {
    pressed_ = inside_ = false;
    if (auto* widget = gameObject().GetComponent<Widget>()) widget->feedbackScale = 1;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = inside_ = true;
}
void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}
void Selectable::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
}
void Selectable::OnPointerExit(const PointerEventData&) {
    inside_ = false;
}

}  // namespace engine
