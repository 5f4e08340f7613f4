#pragma once
// The table "config/scrollDishData": every dish's phase chain, card look and facts, the look of
// each station on the phase panel's scroll, and after how many finished phases the phase panel
// makes a natural break for an ad. A missing or damaged table is logged and read as empty: no
// dish can then be chosen, nothing crashes.
#include <map>
#include <string>
#include <vector>

#include "core/ConfigRecord.h"
#include "kit/order/ScrollDishData.h"

namespace kit {

struct StationLook {
    std::string icon;    // emoji on the scroll
    std::string nameEn;  // English caption (the Chinese caption is the scene name)
};
CONFIG_RECORD(StationLook, icon, nameEn)

struct ScrollDishTable {
    static constexpr const char* kPath = "config/scrollDishData";

    std::vector<ScrollDishData> dishes;
    std::map<std::string, StationLook> stations;
    // Phases done (0: the dish was just chosen) when the phase panel asks for an ad, unless
    // every phase is done.
    std::vector<int> adBreakAfterPhases;

    // The first entry for `dishName`, or null.
    [[nodiscard]] const ScrollDishData* Find(const std::string& dishName) const;
    // The look of a station; a plain plate and the scene name when the table has none.
    [[nodiscard]] StationLook LookOf(const std::string& gameName) const;
    // The facts of a dish; the defaults for a dish the table does not know.
    [[nodiscard]] DishFacts FactsOf(const std::string& dishName) const;
    [[nodiscard]] bool IsAdBreakAfter(int phasesDone) const;

    // Reads the table from the resources (see above).
    [[nodiscard]] static ScrollDishTable Load(const std::string& path = kPath);
};
CONFIG_RECORD(ScrollDishTable, dishes, stations, adBreakAfterPhases)

// The facts of `dishName` from the shipped table (read now).
[[nodiscard]] DishFacts FactsOfDish(const std::string& dishName);

}  // namespace kit
