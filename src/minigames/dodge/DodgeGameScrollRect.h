#pragma once
// The level panel's answer to a tap on a locked level button: the sound "error".
#include "engine/Component.h"

namespace minigames::dodge {

class DodgeGameScrollRect : public engine::Component {
  public:
    void OnLockedTap();
};

}  // namespace minigames::dodge
