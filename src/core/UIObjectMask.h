#pragma once
// A handle on the interface raycaster of its object (the canvas it sits on), for scene code that
// must tell touches on the interface from touches on the scene. The last one created is
// UIObjectMask::Instance().
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"

namespace core {

class UIObjectMask : public engine::Component {
  public:
    // The last UIObjectMask created, while it lives; null otherwise.
    [[nodiscard]] static UIObjectMask* Instance() { return instance_.get(); }

    void Awake() override;

    // The raycaster on this object (or, for a mask placed below a canvas, on the nearest object
    // above it), fetched once and remembered. Null when there is none yet.
    [[nodiscard]] engine::GraphicRaycaster* GraphicRaycaster();

  private:
    static inline engine::Ref<UIObjectMask> instance_{};
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
};

}  // namespace core
