#pragma once
// The content of a fresh save: the fish stock and the menu, in creation order.
#include <span>
#include <string_view>
#include <vector>

#include "save/GameData.h"

namespace save {

struct InitialFish {
    std::string_view name;
    int number;
};

struct InitialDish {
    std::string_view name;
    int price;
    bool isLock;
    std::vector<std::string_view> fishes;
};

[[nodiscard]] std::span<const InitialFish> InitialFishes();
[[nodiscard]] std::span<const InitialDish> InitialDishes();

// The record that InitData() leaves in a fresh main file, built in memory.
[[nodiscard]] GameData MakeInitialGameData();

}  // namespace save
