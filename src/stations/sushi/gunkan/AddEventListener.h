#pragma once
// Put on the second and third pieces when they come up: from its first frame on it hears the
// piece's animations end, and does for that piece what the scoop and the controller do for
// the first one (lay out the slices after the second helping, end a slice animation).
#include <string>

#include "engine/Component.h"

namespace stations::gunkan {

class AddEventListener : public engine::Component {
  public:
    void Start() override;
    void MoveToBox(const std::string& clip);
};

}  // namespace stations::gunkan
