#pragma once
// The stuck hand of the noodle cooking: while an ingredient waits beside the pot, the hand
// drags it into the pot after a few idle seconds, and at once when it was let go outside the
// pot; it says the ingredient's line again when it comes. Picking the ingredient up is
// progress. Lighting the fire has its own finger from the start, and the heat game its own
// (HeatHint), so the hand awaits nothing then.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "stations/kitchen/noodlecooking/CookFood.h"

namespace stations::noodlecooking {

class IngredientGuide : public engine::Component {
  public:
    // Scene data.
    engine::ObjectHandle objPot;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<CookFood> food_;  // the ingredient seen last frame
    CookFood::CookFoodState lastState_ = CookFood::CookFoodState::finished;
};

}  // namespace stations::noodlecooking
