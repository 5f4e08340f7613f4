/*
 * Reads the dish phase table and answers lookups in it, turning missing entries and read errors
 * into null or default values.
 */
#include "restaurant/ScrollDishTable.h"

#include <exception>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace restaurant {

// The pointer leads into dishes, so it is valid only while this table lives and the list is
// unchanged.
const ScrollDishData* ScrollDishTable::Find(const std::string& dishName) const {
    for (const ScrollDishData& d : dishes)
        if (d.dishName == dishName) return &d;
    return nullptr;
}

StationLook ScrollDishTable::LookOf(const std::string& gameName) const {
    if (auto it = stations.find(gameName); it != stations.end()) return it->second;
    return StationLook{"🍽️", gameName};
}

ScrollDishTable ScrollDishTable::Load(const std::string& path) {
    try {
        if (auto table = core::ConfigManagerByJson::AnalysisJson<ScrollDishTable>(path))
            return *table;
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("dish phase table unreadable, no dish can be chosen: ") +
                           e.what());
    }
    return {};
}

}  // namespace restaurant
