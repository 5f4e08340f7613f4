#pragma once
// Applies the language to the dodge game's three pictures (pause, game over, level clear)
// when the scene starts.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace presentation {

class DodgeIsChinese : public engine::Component {
  public:
    std::vector<engine::ObjectHandle> images;

    void Start() override;
};

}  // namespace presentation
