#pragma once
// Applies the language to a sushi mini-game scene when it starts: texts named after their
// text key, the two result pictures, and the objects of one language.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace presentation {

class SushiIsChinese : public engine::Component {
  public:
    std::vector<engine::ObjectHandle> texts;   // each shows the text of its object's name
    std::vector<engine::ObjectHandle> images;  // [0] game over, [1] all clear
    std::vector<engine::ObjectHandle> _chanese;
    std::vector<engine::ObjectHandle> _english;

    void Start() override;
};

}  // namespace presentation
