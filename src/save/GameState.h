#pragma once
// Where the player is in the order loop; stored in the save file as its integer value.
#include <string>

namespace save {

enum class GameState : int {
    onTitle = 0,
    onRestaurant = 1,  // never stored; kept so the stored integers stay as they are
    onGame = 2,
    onGameFinished = 3,
};

// The member name ("onTitle"), or the integer for a value outside the enumeration.
std::string GameStateName(GameState state);

}  // namespace save
