#pragma once
// Applies the language to the tower game when it starts: its three tutorial pictures, and
// the objects of one language (the other language's are destroyed).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace presentation {

class HighRisersIsChanese : public engine::Component {
  public:
    std::vector<engine::ObjectHandle> images;
    std::vector<engine::ObjectHandle> _chanese;
    std::vector<engine::ObjectHandle> _english;

    void Start() override;
};

}  // namespace presentation
