#pragma once
// A burst of little pictures flying out of an interface widget and fading (the unlock burst on a
// level button): the interface draws above the scene, so a scene particle burst would be hidden
// under the level panel.
#include <string>

#include "engine/GameObject.h"

namespace minigames::dodge {

struct UIStarBurst {
    std::string glyph = "⭐";
    int count = 10;
    float distancePixels = 170;
    float sizePixels = 56;
    float seconds = 0.8f;

    // Plays the burst on `widget` (it removes itself when done).
    void PlayOn(engine::GameObject& widget) const;
};

}  // namespace minigames::dodge
