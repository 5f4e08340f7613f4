#pragma once
// Hit-tests screen points against the widgets of the canvas on this object (every canvas adds
// one to itself). The game's touch helpers ask it whether a touch lies on the interface.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class GraphicRaycaster : public Component {
  public:
    // Widgets of this object's canvas under `screen` (design-view pixels), topmost first. Without
    // a canvas on or above this object, the widgets of every canvas.
    [[nodiscard]] std::vector<GameObject*> Raycast(Vec2 screen) const;
    [[nodiscard]] bool IsOverWidget(Vec2 screen) const { return !Raycast(screen).empty(); }
};

}  // namespace engine
