#pragma once
// An on/off switch: a click flips isOn and tells onValueChanged; the checkmark object is shown
// while on. Toggles start on.
#include "engine/GameObject.h"
#include "engine/ui/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    ObjectHandle checkmark;  // shown while on
    EventList<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    // Tells onValueChanged when the value changes.
    void SetIsOn(bool on);
    // Sets the value and the checkmark without telling anyone (bringing a toggle in line).
    void SetIsOnWithoutNotify(bool on);

    void Start() override { Refresh(); }
    void OnPointerClick(const PointerEventData& e) override;

  private:
    void Refresh();
    bool isOn_ = true;
};

}  // namespace engine
