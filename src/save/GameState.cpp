/*
 * Maps each named game state to fixed text through one stateless switch.
 */
#include "save/GameState.h"

namespace save {

std::string GameStateName(GameState state) {
    switch (state) {
        case GameState::onTitle:
            return "onTitle";
        case GameState::onRestaurant:
            return "onResturant";
        case GameState::onGame:
            return "onGame";
        case GameState::onGameFinished:
            return "onGameFinished";
    }
    // A value cast from 7 matches no case, so it gives "7".
    return std::to_string(static_cast<int>(state));
}

}  // namespace save
