#pragma once
// Puts every visible renderer of the world into the frame. Renderers with equal layer and
// order are drawn farther first (greater world z, as seen by a camera looking down +z), then
// in creation order.
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

class Renderer;

class SpriteSystem : public EngineSystem {
  public:
    void Draw(DrawList& frame) override;

  private:
    struct Entry {
        const Renderer* renderer;
        float z;
    };
    std::vector<Entry> visible_;  // reused between frames
};

}  // namespace engine
