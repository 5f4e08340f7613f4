#pragma once
// The drawing of each food the cutting station knows, with its clips. Each builder draws under
// `body` and gives `skeleton` its clips; the clip names are listed with each builder and are
// the names the food table uses. Where a clip must keep pace with a tool that follows the
// finger (a skin pulled off under the hand), the travel it is drawn for is given: the phase's
// cutLength should be that travel.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "stations/kitchen/cutting/CutFoodFigures.h"

namespace stations::cutting {

// 鱿鱼, lying with its head to the right: "chopHead"/"chopHeadOver" (a cut down through the
// neck at x 2.45 from y 1.05, 2.1 long; the head goes), "peel"/"peelOver" (the skin pulled off
// leftwards from x 2.45, kSquidPeelTravel), "slice1"/"slice1Over", "slice2"/"slice2Over" (cuts
// at x -1.2 and 0.6 through the 1.9 high body: three pieces).
inline constexpr float kSquidPeelTravel = 4.0f;
FoodArea BuildSquidLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton);

// 金枪鱼, a loin 5.4 x 2 with its skin along the top: "trim"/"trimOver" (a cut rightwards along
// y 0.7 from x -2.7, 5.4 long; the skin goes), "slice1"/"slice1Over", "slice2"/"slice2Over"
// (cuts at x -0.9 and 0.9: three slices).
FoodArea BuildTunaLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton);

// 金枪鱼条 and 三文鱼, a block 5.4 x 1.6 cut lengthwise: "split"/"splitOver" (a cut along
// y 0 from the left end to the right end: two sticks).
FoodArea BuildFishStickLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton,
                            engine::Color flesh, engine::Color stripes);

// 青瓜, lying with its stem end to the right: "chopEnd"/"chopEndOver" (a cut down at x 2.4
// from y 0.65, 1.3 long; the end goes), "split"/"splitOver" (a cut leftwards along y 0 from
// x 2.4 to the left end, 5.4 long: two halves).
FoodArea BuildCucumberLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton);

// 芒果: "peel"/"peelOver" (the skin pulled down from its top at y 1.3, kMangoPeelTravel),
// "halve"/"halveOver" (a cut at x 0: two halves).
inline constexpr float kMangoPeelTravel = 2.2f;
FoodArea BuildMangoLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton);

// 牛油果, upright: "turn"/"turnOver" (it turns with the finger around the knife stuck in its
// middle, +45 degrees at the clip's start to -45 at its end, then opens in two halves),
// "peel"/"peelOver" (the skins pulled down from their top at y 1.8, kAvocadoPeelTravel).
inline constexpr float kAvocadoPeelTravel = 2.0f;
FoodArea BuildAvocadoLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton);

}  // namespace stations::cutting
