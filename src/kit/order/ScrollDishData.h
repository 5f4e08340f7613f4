#pragma once
// The phase chain of one dish (its stations in cooking order), how its menu card looks, and
// how it is served (DishFacts).
#include <string>
#include <vector>

#include "core/ConfigRecord.h"
#include "kit/order/DishFacts.h"
#include "kit/order/ScrollPhaseData.h"

namespace kit {

struct ScrollDishData {
    std::string dishName;                    // the dish's key in the save's menu
    std::vector<ScrollPhaseData> phaseData;  // in cooking order
    std::string icon;   // emoji of the menu card where no station draws the dish's picture
    std::string voice;  // voice line played when the dish is chosen
    DishFacts facts;
};
CONFIG_RECORD(ScrollDishData, dishName, phaseData, icon, voice, facts)

}  // namespace kit
