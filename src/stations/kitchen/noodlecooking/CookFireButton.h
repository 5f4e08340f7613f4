#pragma once
// A fire button of the noodle cooking station: a press that begins on it raises or lowers the
// heat marker's speed by one step (until the pot is cooked).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace stations::noodlecooking {

enum class CookFireButtonType { none = 0, add = 1, reduce = 2 };

class CookFireButton : public engine::Component {
  public:
    CookFireButtonType cookFireButtonType = CookFireButtonType::none;

    void Start() override;
    void Update() override;

  private:
    engine::TweenHandle punch_;
    engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace stations::noodlecooking
