#pragma once
// Builds the fish bowl into a scene's interface: the bowl button, and the panel (hidden at
// first) with one icon per fish kind and its stock count.
//
// Objects a player (or the bot) touches, by name:
//   "FishBowlButton"            the bowl; opens and closes the panel
//   "FishIcon_金枪鱼", "FishIcon_螃蟹", "FishIcon_虾", "FishIcon_鱿鱼", "FishIcon_三文鱼"
//                               one icon per kind (240 px); its child "textNumber" shows "x" +
//                               count
//   "FishBowlClose"             closes the panel
// "FishBowlPanel" is the panel (a full-screen mask that keeps presses off the scene behind it),
// "FishBowl" the object holding the FishBowl controller.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "restaurant/FishBowl.h"

namespace restaurant {

// `canvas` is the scene's canvas (or any widget under it); build the bowl after the canvas's
// other widgets so that the open panel lies over them. `buttonPixels` places the bowl button,
// in canvas pixels from the centre (bottom left by default).
FishBowl& BuildFishBowlPanel(engine::GameObject& canvas, engine::Vec2 buttonPixels = {-800, -390});

}  // namespace restaurant
