#pragma once
// One dish of the menu: its lock flag, how far it has been cooked and the fish one serving uses.
#include <string>
#include <utility>
#include <vector>

namespace save {

struct Dish {
    std::string name;  // the key
    int price = 0;     // 1 for every dish; not read by the game
    bool isLock = false;
    int curPhase = 0;                     // cooking phases already done; 0 when not started
    std::vector<std::string> listFishes;  // one unit of each per serving

    Dish() = default;
    Dish(std::string aName, int aPrice, bool aIsLock, std::vector<std::string> fishes)
        : name(std::move(aName)), price(aPrice), isLock(aIsLock), listFishes(std::move(fishes)) {}
    bool operator==(const Dish&) const = default;
};

}  // namespace save
