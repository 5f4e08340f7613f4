#pragma once
// The table "config/scrollDishData": every dish's phase chain and card look, and the look of
// each station on the phase panel's scroll. A missing or damaged table is logged and read as
// empty: no dish can then be chosen, nothing crashes.
#include <map>
#include <string>
#include <vector>

#include "core/ConfigRecord.h"
#include "restaurant/ScrollDishData.h"

namespace restaurant {

struct StationLook {
    std::string icon;    // emoji on the scroll
    std::string nameEn;  // English caption (the Chinese caption is the scene name)
};
CONFIG_RECORD(StationLook, icon, nameEn)

struct ScrollDishTable {
    static constexpr const char* kPath = "config/scrollDishData";

    std::vector<ScrollDishData> dishes;
    std::map<std::string, StationLook> stations;

    // The first entry for `dishName`, or null.
    [[nodiscard]] const ScrollDishData* Find(const std::string& dishName) const;
    // The look of a station; a plain plate and the scene name when the table has none.
    [[nodiscard]] StationLook LookOf(const std::string& gameName) const;

    // Reads the table from the resources (see above).
    [[nodiscard]] static ScrollDishTable Load(const std::string& path = kPath);
};
CONFIG_RECORD(ScrollDishTable, dishes, stations)

}  // namespace restaurant
