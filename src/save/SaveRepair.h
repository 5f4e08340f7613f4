#pragma once
// Repair of a main record that reads but is not whole: every dish and fish of the initial
// content that is missing is added as at the first start (after the entries already there, in
// the initial order), and values out of range (negative gold, fish or play counts, negative
// phases, an unknown game state) are brought into range.
#include <string>
#include <vector>

#include "save/GameData.h"

namespace save {

struct RepairReport {
    std::vector<std::string> createdFish;    // names, in the order they were added
    std::vector<std::string> createdDishes;  // names, in the order they were added
    std::vector<std::string> fixedValues;    // one short line each, e.g. "gold -5 -> 0"

    [[nodiscard]] bool empty() const {
        return createdFish.empty() && createdDishes.empty() && fixedValues.empty();
    }
    // One line naming everything that was repaired.
    [[nodiscard]] std::string Summary() const;
};

// Repairs `data` in place and says what it changed (empty when the record was whole).
RepairReport RepairGameData(GameData& data);

}  // namespace save
