#pragma once
// Builds the fruit-shooting game "消灭水果": the round arena with its rim, the cannon at the
// bottom of the rim, the fruit spawner at the centre, the counters, the first-run tip, the
// coin counter and the result panel. Object names are in FruitNames.h.
namespace minigames::fruit {

void BuildFruitScene();

}  // namespace minigames::fruit
