#pragma once
// Builds the tower-climbing game "HighRisers" (portrait): camera and scenery, the tower
// builder, the runner, the controller and the interface (level panel, height display, win and
// loss panels, pause menu, tutorial cards).
namespace minigames::tower {

void BuildTowerScene();

}  // namespace minigames::tower
