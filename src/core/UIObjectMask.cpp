#include "core/UIObjectMask.h"

namespace core {

void UIObjectMask::Awake() {
    instance_ = this;
}

engine::GraphicRaycaster* UIObjectMask::GraphicRaycaster() {
    if (auto* remembered = _graphicRaycaster.get()) return remembered;
    // Not remembered while missing: a canvas added later still gets found.
    _graphicRaycaster = gameObject().GetComponentInParent<engine::GraphicRaycaster>();
    return _graphicRaycaster.get();
}

}  // namespace core
