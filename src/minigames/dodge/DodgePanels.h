#pragma once
// Builds the dodging game's interface on its canvas and hands every part to DodgeGameUI: the
// level panel (nine buttons in three enemy columns, each with its lock as child 0, and the
// return button), the countdown box, the pause toggle and its menu, the win and again panels.
#include "engine/GameObject.h"
#include "kit/MiniGame.h"
#include "minigames/dodge/DodgeGameUI.h"

namespace minigames::dodge {

void BuildDodgeInterface(engine::GameObject& canvas, DodgeGameUI& ui, kit::MiniGame& game);

}  // namespace minigames::dodge
