#pragma once
// Sits on the food's child that carries the appear and leave animations: the events at their
// ends call Appear and Disappear, which hand over to the CutFood of the food's root.
#include "engine/Component.h"

namespace stations::cutting {

class CutFoodAnimatorControl : public engine::Component {
  public:
    static constexpr const char* kAppearEvent = "Appear";
    static constexpr const char* kDisappearEvent = "Disappear";

    void Appear();
    void Disappear();
};

}  // namespace stations::cutting
