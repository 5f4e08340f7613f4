#pragma once
// Builds the dodging game "DodgeGame": the camera, the dojo with its two sliding doors, the level
// manager with its templates, the versus intro and ready-go sign, and the interface. Object names
// are in DodgeNames.h.
namespace minigames::dodge {

void BuildDodgeScene();

}  // namespace minigames::dodge
