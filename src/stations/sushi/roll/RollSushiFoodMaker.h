#pragma once
// A filling on the tray: a press on it gives one piece of it, which follows the finger.
#include "engine/Component.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace stations::roll {

class RollSushiFoodMaker : public engine::Component {
  public:
    presentation::ObjectTemplate prefFood;  // the piece it gives (carries RollSushi)

    void Update() override;
};

}  // namespace stations::roll
