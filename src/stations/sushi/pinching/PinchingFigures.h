#pragma once
// The looks of the pinching station: the portions with their pressing animations, the empty
// piece, the two hands with "Start" and "Idle", and a finished piece (the plating station
// shows one when no carried piece is there). Sizes in world units; every food picture is on
// the carried-food layer so that it shows over the restaurant's room later on.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "kit/order/DishFacts.h"
#include "presentation/drawing/DrawLayers.h"

namespace stations::pinching {

enum class Topping { shrimp, squid, tuna };

inline constexpr int kFoodLayer = presentation::kFoodLayer;  // shows over the restaurant's room
inline constexpr int kPortionOrder = 2;        // draw order of a portion before it is raised
inline constexpr int kHandOrder = 40;          // the hands are in front of the food
inline constexpr float kPressSeconds = 0.45f;  // one pressing animation
inline constexpr float kHandPressSeconds = 0.35f;

// The topping a dish's facts name ("shrimp", "squid", "tuna"); none for any other name.
[[nodiscard]] std::optional<Topping> ToppingNamed(const std::string& name);
// The topping of a hand-pressed piece of the dish: its facts' topping, shrimp when it has none.
[[nodiscard]] Topping ToppingOf(const kit::DishFacts& facts);
// The emoji shown for a topping's source and set.
[[nodiscard]] const char* ToppingGlyph(Topping topping);

// A portion (Sushi on a figure), at the world origin; its pressing animations are "Press1" ...
engine::GameObject& BuildRicePortion();
engine::GameObject& BuildToppingPortion(Topping topping);
// An empty piece (SushiGroup) at the world origin.
engine::GameObject& BuildSushiPiece();
// A piece whose portions are pressed already, under `parent` at its origin.
engine::GameObject& BuildFinishedPiece(Topping topping, engine::GameObject* parent);
// A hand (a figure with "Start" and "Idle"); `right` mirrors nothing, it only picks the picture.
engine::GameObject& BuildHand(const std::string& name, bool right, engine::Vec3 at);

}  // namespace stations::pinching
