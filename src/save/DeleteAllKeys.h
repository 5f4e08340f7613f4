#pragma once
// Placed in a scene, deletes every preference key when its object starts: every tutorial comes
// back and every mini-game's progress resets. The progress save files are not touched.
#include "engine/Component.h"

namespace save {

class DeleteAllKeys : public engine::Component {
  public:
    void Start() override;
};

}  // namespace save
