#pragma once
// The player's progress: the record of the main save file. Member order is the file's order.
#include <optional>
#include <string>
#include <vector>

#include "save/Dish.h"
#include "save/FishData.h"
#include "save/GameState.h"
#include "save/POINT3.h"

namespace save {

struct GameData {
    std::optional<std::string> roleName;  // the customer chosen on the title scene
    std::vector<Dish> playerMenu;         // in creation order
    std::vector<FishData> listFishes;     // the fish stock, in creation order
    GameState gameState = GameState::onTitle;
    std::optional<POINT3> rolePos;     // world position in the restaurant
    std::optional<POINT3> roleScale;   // local scale; the x sign is the facing
    std::optional<POINT3> roleRotate;  // local Euler angles in degrees
    std::optional<std::string> selectDishName;
    std::optional<std::string> mainFish;  // the kind the player goes fishing for
    int gold = 0;
    float makeTime = 0.0f;  // seconds spent cooking the current dish so far
    float allTime = 0.0f;   // seconds allowed by the stations done for the current dish
    int playGameTimes = 0;  // dishes served to the end

    bool operator==(const GameData&) const = default;
};

}  // namespace save
