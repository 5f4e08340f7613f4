#pragma once
// The templates of the skewer scene: a food of one kind, the skewer, the three seasoning
// tools and their layers. Sizes in world units. Every picture of the food and the skewer is on
// the carried-food layer, so that it shows in the plating station and the restaurant later.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "stations/kitchen/skewer/SeasonBrushType.h"
#include "stations/kitchen/skewer/SkewerTuning.h"

namespace stations::skewer {

inline constexpr float kFoodSize = 1.6f;     // picture of a flying food
inline constexpr float kSlotSpacing = 1.4f;  // between the slots of a skewer
inline constexpr float kStickRestY = -4.2f;  // the stick's origin (its middle slot) at rest
inline constexpr int kToolLayer = 20;        // the seasoning tools, over the food
inline constexpr int kLayerOrder = 7;        // a seasoning layer, over its piece

// A food of `kind`, not yet thrown, parked below the scene until its throw places it.
engine::GameObject& BuildFood(const FoodKind& kind, const SkewerTuning& tuning);
// The standing lesson food at `at`, under `parent`.
engine::GameObject& BuildLessonFood(const FoodKind& kind, const SkewerTuning& tuning,
                                    engine::GameObject* parent, engine::Vec3 at);
// A new skewer: the root (Fork) with its stick at (0, kStickRestY) below the root.
engine::GameObject& BuildFork(const SkewerTuning& tuning);
// A roasted skewer as it is served, its foods the first of the table, under `parent` at its
// origin: pictures only, it takes no touch.
engine::GameObject& BuildFinishedSkewer(const SkewerTuning& tuning, engine::GameObject* parent);
// The seasoning tool of `type` under `parent`, its moving part at `home` (world); hidden.
engine::GameObject& BuildBrush(SeasonBrushType type, engine::GameObject* parent, engine::Vec3 home);

}  // namespace stations::skewer
