#pragma once
// The gentle bounce of a result panel's button that the child should press next. Disabled, the
// button stands still at its own size.
#include "engine/Component.h"

namespace kit {

class ButtonBounce : public engine::Component {
  public:
    static constexpr float kPeriodSeconds = 0.9f;
    static constexpr float kAmplitude = 0.08f;  // of the button's size

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    float phaseSeconds_ = 0;
    float baseScale_ = 1;
};

}  // namespace kit
