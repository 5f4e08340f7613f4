#pragma once
// The drawings of the cutting station: every food item with its cutting and cut-over clips,
// the knife and the peeling hand. World units; the food is drawn around its own origin.
//
// A food's clips are named in the food table (config/cutFoodData); the names each food offers
// are listed with its look (FoodLooks*.cpp).
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "stations/kitchen/cutting/CutFoodTable.h"

namespace stations::cutting {

inline constexpr int kBoardLayer = 0;
inline constexpr int kFoodLayer = 5;
inline constexpr int kToolLayer = 8;
inline constexpr int kBarLayer = 30;
inline constexpr int kTipsLayer = 40;

// The touch area of a food's drawing (for peeling): a box in the drawing's space.
struct FoodArea {
    engine::Vec2 centre{};
    engine::Vec2 size{1, 1};
};

// Draws `food` under `body` and gives `skeleton` its clips (it shows the start pose). Nothing
// for a food the station has no drawing of.
std::optional<FoodArea> BuildFoodLook(const std::string& food, engine::GameObject& body,
                                      engine::SkeletonAnimation& skeleton);

// How far below the middle of its handle the knife's tip is.
inline constexpr float kKnifeTipDepth = 2.5f;

// A tool under `parent`, hidden. A knife's origin is the middle of its handle, where it is
// held and the direction pointer shows; at angle 0 it hangs upright with its tip
// kKnifeTipDepth below. A hand's origin is its pinching fingertips. A knife has a generous
// touch area; a hand has none (the food is grabbed).
engine::GameObject& BuildTool(CutTool tool, const std::string& name, engine::GameObject& parent);

}  // namespace stations::cutting
