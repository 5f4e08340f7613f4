#pragma once
// The table "config/cutFoodData": which food items each dish cuts, in order, and the cutting
// phases of every food item. Directions and grab types are written by name ("fromTo", "peel";
// "upDown", "leftRight", "unlimited", "up", "down", "left", "right"), points as [x, y] and
// angles as [x, y, z] in degrees.
//
// A missing or damaged table is logged and read as empty; a phase with an unknown name or a
// length that is not positive is logged and left out, so that a bad line never stops a child
// in the middle of a food.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigRecord.h"
#include "stations/kitchen/cutting/CutPhaseData.h"

namespace stations::cutting {

// What the player holds in a phase: a knife, or a hand that pulls the skin off.
enum class CutTool { knife, hand };

struct CutPhaseRecord {
    std::string cutType = "fromTo";
    std::string cutDirection = "upDown";
    std::vector<float> knifePos;    // [x, y]
    std::vector<float> knifeAngle;  // [x, y, z]
    float cutLength = 1;
    float cutRange = 1;
    std::string cutAnimationName;
    std::string cutOverAnimationName;
    std::string tool;  // "knife" or "hand"; empty: a hand for peeling, else a knife
};
CONFIG_RECORD(CutPhaseRecord, cutType, cutDirection, knifePos, knifeAngle, cutLength, cutRange,
              cutAnimationName, cutOverAnimationName, tool)

struct CutFoodRecord {
    std::string Voice;      // played when the food is ready; "" none
    std::string StepVoice;  // played after its first completed phase; "" none
    std::vector<CutPhaseRecord> cutPhaseData;
};
CONFIG_RECORD(CutFoodRecord, Voice, StepVoice, cutPhaseData)

// One dish's entry: its food items (names of `foods`), in cutting order.
struct CutFoodPhaseRecord {
    std::string dishName;
    std::vector<std::string> prefObject;
};
CONFIG_RECORD(CutFoodPhaseRecord, dishName, prefObject)

// A phase as the station uses it, with the tool to make for it.
struct CutPhaseRecipe {
    CutPhaseData data;
    CutTool tool = CutTool::knife;
};

struct CutFoodTable {
    std::vector<CutFoodPhaseRecord> cutFoodPhaseData;
    std::map<std::string, CutFoodRecord> foods;

    // The first entry of `dishName`, or null.
    [[nodiscard]] const CutFoodPhaseRecord* Find(const std::string& dishName) const;
    // The food's usable phases, in order (see above); empty for an unknown food.
    [[nodiscard]] std::vector<CutPhaseRecipe> Phases(const std::string& food) const;

    [[nodiscard]] static CutFoodTable Load(const std::string& path);
};
CONFIG_RECORD(CutFoodTable, cutFoodPhaseData, foods)

// One phase record checked and converted; nothing (and `problem` says why) when unusable.
[[nodiscard]] std::optional<CutPhaseRecipe> ToPhase(const CutPhaseRecord& record,
                                                    std::string& problem);

}  // namespace stations::cutting
