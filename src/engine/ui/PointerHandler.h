#pragma once
// Receives the interface's pointer events for the widget on the same object. Any component may
// implement it (buttons, toggles, the game's event relays); the interface system calls every
// handler on the widget's object, in component order.
namespace engine {

struct PointerEventData {
    float x = 0, y = 0;  // screen pixels of the design view
    int pointerId = 0;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    // Down and up on the same widget.
    virtual void OnPointerClick(const PointerEventData& /*e*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
    virtual void OnPointerExit(const PointerEventData& /*e*/) {}
    virtual void OnSelect() {}
    virtual void OnUpdateSelected() {}
};

}  // namespace engine
