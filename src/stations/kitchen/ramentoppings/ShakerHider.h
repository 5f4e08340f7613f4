#pragma once
// Keeps a shaker out of sight until the toppings are in place: when created it hides its
// object `bottle`.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace stations::ramentoppings {

class ShakerHider : public engine::Component {
  public:
    engine::ObjectHandle bottle;
    std::vector<engine::ObjectHandle> foods;  // kept with the scene data; not used

    void Start() override;
};

}  // namespace stations::ramentoppings
