#pragma once
// The two sets of the skewer scene: the skewering set (the lesson food and its stand) and the
// grill set of the roasting act, shown one at a time.
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace stations::skewer {

class Kitchen : public core::SceneRole<Kitchen> {
  public:
    enum class KitchenState { makeFood = 0, roastFood = 1, wait = 2 };

    engine::ObjectHandle objMakeFood;   // the skewering set
    engine::ObjectHandle objRoastFood;  // the grill set

    void Awake() override { RegisterInstance(); }

    // The grill comes in (the skewering set goes).
    void RoastFood();
    // Back to the skewering set; the grill is hidden.
    void MakeFood();
};

}  // namespace stations::skewer
