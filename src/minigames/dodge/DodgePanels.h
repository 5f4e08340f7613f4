#pragma once
// Builds the dodging game's interface on its canvas and hands every part to its role (the
// round's DodgeGameUI, the DodgeLevelPanel, the DodgePauseMenu): the level panel (nine buttons in
// three enemy columns, each with its lock as child 0, and the return button), the countdown box,
// the pause toggle and its menu, the win and again panels.
#include "engine/GameObject.h"
#include "kit/MiniGame.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeLevelPanel.h"
#include "minigames/dodge/DodgePauseMenu.h"

namespace minigames::dodge {

void BuildDodgeInterface(engine::GameObject& canvas, DodgeGameUI& ui, DodgeLevelPanel& levels,
                         DodgePauseMenu& pause, kit::MiniGame& game);

}  // namespace minigames::dodge
