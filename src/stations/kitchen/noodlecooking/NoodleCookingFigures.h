#pragma once
// The looks of the noodle cooking station: the stove and its flames, the pot, the heat gauge
// with its marker and target zone, the fire buttons, the progress bar, the dial and the
// ingredients. Sizes in world units.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/kitchen/noodlecooking/CookFireButton.h"
#include "stations/kitchen/noodlecooking/NoodleCookingTuning.h"

namespace stations::noodlecooking {

inline constexpr int kKitchenLayer = 0;
inline constexpr int kFlameLayer = 1;
inline constexpr int kPotLayer = 2;
inline constexpr int kGaugeLayer = 4;
inline constexpr int kFoodLayer = 6;

// The stove top and its flames (returned, hidden until the fire is lit) under a pot at `pot`.
engine::GameObject& BuildStove(engine::Vec3 pot);
// The pot object at `at` (tag "烹调锅"); its picture and touch area lie up and to the right of
// it, around at + (2, 1).
engine::GameObject& BuildPot(engine::Vec3 at);
// The gauge's bar from x - width/2 to x + width/2 at height y.
void BuildGaugeBar(engine::Vec2 centre, float width);
// The target zone (tag "火候点"), `width` wide, centred at `at`.
engine::GameObject& BuildZone(engine::Vec3 at, float width);
// The marker's gauge, whose local x runs from its left end (at `left`) over `unitWidth` world
// units per gauge unit, and the marker on it at local x `startX`; returns the marker.
engine::GameObject& BuildMarker(engine::Vec3 left, float unitWidth, float startX,
                                float markerWidth);
// A fire button; `bigger` picks the big flame (more heat) or the small one.
engine::GameObject& BuildFireButton(const std::string& name, engine::Vec3 at,
                                    CookFireButtonType type);
// The progress bar's frame and its fill (returned), `width` wide, centred at `centre`.
engine::SpriteRenderer& BuildProgressBar(engine::Vec3 centre, float width);
// The dial with its pointer (returned; it turns about its own origin).
engine::GameObject& BuildDial(engine::Vec3 at);
// An ingredient at `at`: its picture, touch area, splash and adding animation.
engine::GameObject& BuildIngredient(const IngredientTuning& tuning, engine::Vec3 at);

}  // namespace stations::noodlecooking
