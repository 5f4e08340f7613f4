#pragma once
// A pressable picture in the scene (not an interface widget): a press that starts on the
// object's collider and is released over it again clicks it. Used by the panels drawn over the
// scene (the menu book, the phase panel), which must lie under the tutorial finger. The
// object shrinks a little while held.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventList.h"

namespace presentation {

class WorldButton : public engine::Component {
  public:
    engine::EventList<> onClick;
    bool interactable = true;
    float pressedScale = 0.92f;

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnDisable() override { Release(); }

    [[nodiscard]] bool isPressed() const { return pressed_; }

  private:
    void Release();
    bool pressed_ = false;
    engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace presentation
