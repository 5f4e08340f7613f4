#pragma once
// Settings shared by a widget and everything below it: an opacity that multiplies down the
// tree, whether its buttons react, and whether its widgets take presses at all.
#include "engine/Component.h"
#include "engine/tween/Fadeable.h"

namespace engine {

class CanvasGroup : public Component, public Fadeable {
  public:
    float alpha = 1;
    bool interactable = true;
    // False: presses pass through this group's widgets to whatever lies below.
    bool blocksRaycasts = true;

    [[nodiscard]] float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

}  // namespace engine
