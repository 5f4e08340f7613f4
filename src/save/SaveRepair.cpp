/*
 * Brings a loaded main record back to a complete, in-range state and notes each change as text.
 * RepairGameData first appends absent fish and dishes, then clamps the numbers, so the clamp also
 * runs over entries it has just added. The helpers write into the one RepairReport passed along,
 * and Summary later joins its three lists into a single line.
 */
#include "save/SaveRepair.h"

#include <algorithm>

#include "save/InitialContent.h"

namespace save {

namespace {

template <class List>
bool HasName(const List& list, std::string_view name) {
    // Only the name is compared, so an entry with another price or lock state counts as present
    // and stays untouched.
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& item) { return item.name == name; });
}

void NotBelowZero(int& value, const std::string& what, RepairReport& report) {
    if (value >= 0) return;
    // Built before the value is overwritten, because the line quotes the old number.
    report.fixedValues.push_back(what + " " + std::to_string(value) + " -> 0");
    value = 0;
}

bool IsKnownState(GameState state) {
    switch (state) {
        case GameState::onTitle:
        case GameState::onRestaurant:
        case GameState::onGame:
        case GameState::onGameFinished:
            return true;
    }
    // An enum can hold an integer that matches no enumerator; such a value ends up here.
    return false;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

std::string RepairReport::Summary() const {
    std::string out;
    // Empty lists add no title, and "; " goes only between parts: one fish and a negative gold
    // give "added missing fish: X; brought into range: gold -5 -> 0".
    const auto part = [&](const char* title, const std::vector<std::string>& items) {
        if (items.empty()) return;
        out += (out.empty() ? "" : "; ") + std::string(title) + Joined(items);
    };
    part("added missing fish: ", createdFish);
    part("added missing dishes: ", createdDishes);
    part("brought into range: ", fixedValues);
    return out;
}

RepairReport RepairGameData(GameData& data) {
    RepairReport report;
    for (const auto& fish : InitialFishes()) {
        if (HasName(data.listFishes, fish.name)) continue;
        data.listFishes.emplace_back(std::string(fish.name), fish.number);
        report.createdFish.emplace_back(fish.name);
    }
    for (const auto& dish : InitialDishes()) {
        if (HasName(data.playerMenu, dish.name)) continue;
        data.playerMenu.emplace_back(
            std::string(dish.name), dish.price, dish.isLock,
            std::vector<std::string>(dish.fishes.begin(), dish.fishes.end()));
        report.createdDishes.emplace_back(dish.name);
    }
    NotBelowZero(data.gold, "gold", report);
    NotBelowZero(data.playGameTimes, "playGameTimes", report);
    for (FishData& fish : data.listFishes) NotBelowZero(fish.number, fish.name, report);
    for (Dish& dish : data.playerMenu) NotBelowZero(dish.curPhase, dish.name + ".curPhase", report);
    if (!IsKnownState(data.gameState)) {
        report.fixedValues.push_back(
            "gameState " + std::to_string(static_cast<int>(data.gameState)) + " -> onTitle");
        data.gameState = GameState::onTitle;
    }
    return report;
}

}  // namespace save
