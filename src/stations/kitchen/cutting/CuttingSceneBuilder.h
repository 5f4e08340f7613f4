#pragma once
// Builds the cutting station "切菜" (names and layout: CuttingNames.h): the board, the
// progress bar, the first-run tip, the direction pointer, and the controller with one food
// template per food item of every dish in the table config/cutFoodData.
#include <string>

#include "engine/GameObject.h"
#include "stations/kitchen/cutting/CutFoodTable.h"

namespace stations::cutting {

void BuildCuttingScene();
// The same with the food table `table` instead of the one in config/cutFoodData.
void BuildCuttingSceneWith(CutFoodTable table);

// A fresh food item `food` of `table` at its place on the board, or null (and a warning) when
// the table has no usable phase for it or the station has no drawing of it.
engine::GameObject* BuildCutFood(const CutFoodTable& table, const std::string& food);

}  // namespace stations::cutting
