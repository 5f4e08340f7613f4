#pragma once
// A pressable widget: onClick runs when a press starts and ends on it while it is
// interactable (dragging off before letting go cancels the click).
#include "engine/ui/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    EventList<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
