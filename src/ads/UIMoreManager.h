#pragma once
// The fold-out button group of the title: its own button opens and closes a set of buttons
// (more games, contact, like us, about us) that fly out to their places and back. An optional
// element slides aside while the group is open.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ads {

class UIMoreManager : public engine::Component {
  public:
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kCloseScaleSeconds = 0.3f;
    static constexpr float kOpenScaleSeconds = 0.5f;
    static constexpr float kAsideX = -460;

    std::vector<engine::Vec3> _trans;  // open places of the items, local
    std::vector<engine::ObjectHandle> _Items;
    engine::ObjectHandle _goMiniGame;
    bool _isShow = false;
    float _miniGamePosX = 0;

    void Toggle();
    void Start() override;
};

}  // namespace ads
