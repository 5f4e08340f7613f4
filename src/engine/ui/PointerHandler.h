#pragma once
// Receives the interface's pointer events for the widget on the same object. Any component may
// implement it (buttons, toggles, the game's event relays); the interface system calls every
// enabled handler on the widget's object, in component order. A press on a widget without a
// handler goes to the nearest ancestor object (up to the canvas) that has one, so a label on a
// button presses the button.
namespace engine {

struct PointerEventData {
    float x = 0, y = 0;  // screen pixels of the design view
    int pointerId = 0;
    float pressX = 0, pressY = 0;  // where the press began, screen pixels
    float deltaX = 0, deltaY = 0;  // movement since the previous drag event, screen pixels (y down)
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    // Down and up on the same widget, without a drag in between.
    virtual void OnPointerClick(const PointerEventData& /*e*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
    virtual void OnPointerExit(const PointerEventData& /*e*/) {}
    virtual void OnSelect() {}
    virtual void OnUpdateSelected() {}
};

// Receives drags that begin on its object's widget or on any widget below it (scroll views).
// A drag starts once the pressed pointer has moved kDragThresholdPixels; a press that became a
// drag gives no click.
class DragHandler {
  public:
    static constexpr float kDragThresholdPixels = 10.0f;
    virtual ~DragHandler() = default;
    // A press landed where a drag may follow (a scroll view stops gliding here).
    virtual void OnInitializePotentialDrag(const PointerEventData& /*e*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
    virtual void OnDrag(const PointerEventData& /*e*/) {}
    virtual void OnEndDrag(const PointerEventData& /*e*/) {}
};

}  // namespace engine
