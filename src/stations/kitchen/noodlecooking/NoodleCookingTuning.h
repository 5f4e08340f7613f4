#pragma once
// The table "config/noodleCooking": the pot's cooking time, the ingredient moments and the
// tuning of the heat game. The heat marker's track runs from minX to maxX in the units of its
// gauge, whose world width is trackWidthUnits (so a tap on a fire button, 0.17 gauge units per
// second, moves the marker 0.17 x trackWidthUnits world units per second); the target zone,
// widthUnits wide, wanders in world units along the same gauge, never past its ends. A missing
// or damaged table is logged and the defaults below are used.
#include <string>
#include <vector>

#include "core/ConfigRecord.h"

namespace stations::noodlecooking {

struct IngredientTuning {
    std::string name;    // object name; "" for a moment without an ingredient
    std::string glyph;   // its picture; "" draws a bundle of noodles
    float addTime = 0;   // seconds of cooked time
    float waitTime = 1;  // its adding animation, seconds
    std::string audioEffectName;
    std::string voice;
};
CONFIG_RECORD(IngredientTuning, name, glyph, addTime, waitTime, audioEffectName, voice)

struct HeatTuning {
    float trackWidthUnits = 9;
    float minX = 0;
    float maxX = 1;
    float startX = 0.5f;
    float fireAddSpeed = 1;
    float fireReduceSpeed = 1;
    float markerWidthUnits = 0.8f;
};
CONFIG_RECORD(HeatTuning, trackWidthUnits, minX, maxX, startX, fireAddSpeed, fireReduceSpeed,
              markerWidthUnits)

struct ZoneTuning {
    float widthUnits = 3.2f;
    float moveSpeed = 0.9f;
    float baseWaitTime = 2;
    float baseMoveTime = 2;
};
CONFIG_RECORD(ZoneTuning, widthUnits, moveSpeed, baseWaitTime, baseMoveTime)

struct NoodleCookingTuning {
    static constexpr const char* kPath = "config/noodleCooking";

    float totalCookTime = 30;
    float countdownTime = 60;
    std::vector<IngredientTuning> ingredients;
    HeatTuning heat;
    ZoneTuning zone;

    [[nodiscard]] static NoodleCookingTuning Load(const std::string& path = kPath);
};
CONFIG_RECORD(NoodleCookingTuning, totalCookTime, countdownTime, ingredients, heat, zone)

}  // namespace stations::noodlecooking
