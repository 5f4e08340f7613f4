#pragma once
// The tuning of the skewer scene, read from "config/skewer": how the food is thrown, how fast
// the skewer thrusts, how long each seasoning roasts, and the food kinds. A missing or damaged
// table is logged and the built-in values below are used.
#include <string>
#include <vector>

#include "core/ConfigRecord.h"

namespace stations::skewer {

struct FoodKind {
    std::string name;   // object name of the food
    std::string glyph;  // its picture
};
CONFIG_RECORD(FoodKind, name, glyph)

struct SkewerTuning {
    static constexpr const char* kPath = "config/skewer";

    float foodMass = 5.4f;  // kilograms: with the throw's force this sets the launch speed
    float foodGravityScale = 0.43f;
    float maxMoveSpeed = 2.0f;  // upper bound of the throw's random speed factor
    float rotateSpeed = 100;    // degrees per second while flying
    float foodRadius = 0.8f;    // touch area of a food, world units
    float attackSpeed = 12;     // the skewer's thrust rate and return speed (units per second)
    float roastTime = 4;        // seconds each seasoning roasts
    std::vector<FoodKind> foods;

    // The table at `path`; the built-in values (and food kinds) for what it lacks.
    [[nodiscard]] static SkewerTuning Load(const std::string& path = kPath);
};
CONFIG_RECORD(SkewerTuning, foodMass, foodGravityScale, maxMoveSpeed, rotateSpeed, foodRadius,
              attackSpeed, roastTime, foods)

}  // namespace stations::skewer
