#pragma once
// The tour: one round of everything the bot can play from the title, for long runs in one
// process (`--autoplay tour --repeat N`): every dish whose stations it can all play, in the
// menu's order, then every mini-game of the table of scenes, entered by its title entrance.
#include <string>
#include <vector>

#include "kit/SceneEntry.h"

namespace bot {

inline constexpr const char* kTourGoal = "tour";

// The goals of one round of the tour.
[[nodiscard]] std::vector<std::string> TourRound(const kit::SceneTable& table);

// Why the bot cannot play a whole order of `dishName` ("" when it can): no such dish, no
// stations in the dish table, or a station without a bot player.
[[nodiscard]] std::string DishProblem(const std::string& dishName, const kit::SceneTable& table);

}  // namespace bot
