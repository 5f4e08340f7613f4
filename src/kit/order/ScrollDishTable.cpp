/*
 * Answers lookups by dish and station name from the JSON phase table. Load yields either the
 * parsed table or an empty one, and the lookups then fall back to null or defaults.
 */
#include "kit/order/ScrollDishTable.h"

#include <algorithm>
#include <exception>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace kit {

// The pointer aims into dishes, so it is good only while this table lives and dishes is unchanged.
const ScrollDishData* ScrollDishTable::Find(const std::string& dishName) const {
    for (const ScrollDishData& d : dishes)
        if (d.dishName == dishName) return &d;
    return nullptr;
}

StationLook ScrollDishTable::LookOf(const std::string& gameName) const {
    if (auto it = stations.find(gameName); it != stations.end()) return it->second;
    return StationLook{"🍽️", gameName};
}

DishFacts ScrollDishTable::FactsOf(const std::string& dishName) const {
    const ScrollDishData* dish = Find(dishName);
    return dish ? dish->facts : DishFacts{};
}

bool ScrollDishTable::IsAdBreakAfter(int phasesDone) const {
    return std::find(adBreakAfterPhases.begin(), adBreakAfterPhases.end(), phasesDone) !=
           adBreakAfterPhases.end();
}

DishFacts FactsOfDish(const std::string& dishName) {
    // The table is a temporary here, so the facts must leave by value.
    return ScrollDishTable::Load().FactsOf(dishName);
}

ScrollDishTable ScrollDishTable::Load(const std::string& path) {
    try {
        if (auto table = core::ConfigManagerByJson::AnalysisJson<ScrollDishTable>(path))
            return *table;
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("dish phase table unreadable, no dish can be chosen: ") +
                           e.what());
    }
    // Reached both when parsing throws and when it yields no table; only the throw is logged in
    // this function.
    return {};
}

}  // namespace kit
