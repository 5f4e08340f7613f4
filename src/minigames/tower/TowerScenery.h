#pragma once
// Background things that drift sideways for ever: each of LeftGoods drifts to a random x
// between -15 and -10 (RightGoods: 10 and 15) over 5 to 9 seconds, then starts again.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace minigames::tower {

class TowerScenery : public engine::Component {
  public:
    std::vector<engine::ObjectHandle> LeftGoods;
    std::vector<engine::ObjectHandle> RightGoods;

    void Start() override;
};

}  // namespace minigames::tower
