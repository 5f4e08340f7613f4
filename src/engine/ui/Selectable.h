#pragma once
// Base of the pressable widgets (buttons, toggles): the interactable flag and the small
// press feedback (the widget shrinks while held down over it). Feedback runs on unscaled time,
// so buttons of a pause panel answer while the game is frozen.
#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    float pressedScale = 0.92f;  // visual scale while held
    // Graphics on this object are drawn greyed while not interactable.
    bool dimWhenDisabled = true;

    // Own flag and every enclosing canvas group.
    [[nodiscard]] bool IsInteractable() const;
    // Held down with the pointer over it.
    [[nodiscard]] bool isPressed() const { return pressed_ && inside_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

  private:
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace engine
