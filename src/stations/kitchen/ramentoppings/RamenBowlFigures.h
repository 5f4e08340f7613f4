#pragma once
// The looks of the ramen toppings station: the bowl of noodles seen from above, the toppings
// and their shadows, the two shakers and the bits they sprinkle. Everything that ends up in
// the bowl is drawn on the carried-food layer, so that the bowl shows in front of the customer
// in the restaurant. Sizes in world units.
#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/drawing/DrawLayers.h"

namespace stations::ramentoppings {

inline constexpr int kFoodLayer = presentation::kFoodLayer;  // shows over the restaurant's room
inline constexpr int kTableLayer = 0;
inline constexpr float kBowlRadius = 3.3f;
inline constexpr float kToppingTouchRadius = 0.9f;
inline constexpr float kShadowTouchRadius = 0.5f;
// A shaker's picture and touch area stand this far above its origin.
inline constexpr float kShakerLift = 0.8f;

enum class Bits { scallion, corn };

// The bowl at `at` (tag "Bowl"), with its broth and noodles.
engine::GameObject& BuildBowl(engine::Vec3 at);
// Where the shadow of topping `index` (of kToppingNames) lies, from the bowl's middle.
[[nodiscard]] engine::Vec3 ShadowSpot(std::size_t index);
// The bowl as it is served, every topping in its place, under `parent` at its origin: pictures
// only, it takes no touch.
engine::GameObject& BuildServedBowl(engine::GameObject* parent);
// A topping named (and tagged) `name` at `at`: its picture, touch area and landing animation.
engine::GameObject& BuildTopping(const std::string& name, engine::Vec3 at);
// The shadow of the topping `name`, under `bowl` at local `at`.
engine::GameObject& BuildShadow(const std::string& name, engine::GameObject& bowl, engine::Vec3 at);
// A shaker of `bits` named `name` at `at`, with its falling bits.
engine::GameObject& BuildShaker(const std::string& name, Bits bits, engine::Vec3 at);
// One bit of `bits`, of kind `kind` (1 ..), at the world origin.
engine::GameObject& BuildBit(Bits bits, int kind);
inline constexpr int kBitKinds = 2;

}  // namespace stations::ramentoppings
