/*
 * Passes pointer and selection events on to whichever callback is set, all through Relay, which
 * skips unset ones.
 */
#include "core/EventTriggerListener.h"

#include "engine/GameObject.h"

namespace core {

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    // An existing listener is reused, so callbacks set on it earlier stay in place, and assigning
    // one again replaces it instead of adding a second.
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return &go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Relay(const VoidDelegate& callback) {
    // Copy: the callback may reassign itself (or its siblings) while it runs.
    if (VoidDelegate call = callback) call(&gameObject());
}

void EventTriggerListener::OnPointerClick(const engine::PointerEventData&) {
    Relay(onClick);
}
void EventTriggerListener::OnPointerDown(const engine::PointerEventData&) {
    Relay(onDown);
}
void EventTriggerListener::OnPointerEnter(const engine::PointerEventData&) {
    Relay(onEnter);
}
void EventTriggerListener::OnPointerExit(const engine::PointerEventData&) {
    Relay(onExit);
}
void EventTriggerListener::OnPointerUp(const engine::PointerEventData&) {
    Relay(onUp);
}
// Selection events bring no event data; the callback still receives the listener's object.
void EventTriggerListener::OnSelect() {
    Relay(onSelect);
}
void EventTriggerListener::OnUpdateSelected() {
    Relay(onUpdateSelect);
}

}  // namespace core
