#pragma once
// One slot of the carried food: its plate and the holder of its piece.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "kit/carried/SushiToEat.h"

namespace kit {

class Container : public engine::Component {
  public:
    engine::ObjectHandle objBG;          // the plate
    engine::Ref<SushiToEat> sushiToEat;  // the piece holder
};

}  // namespace kit
