/*
 * Tells the shared hand on each update what to expect: a tap on one level button, or nothing when
 * the panel, the game or a clickable button is missing.
 */
#include "minigames/tower/TowerLevelHint.h"

#include <algorithm>
#include <cstddef>

#include "kit/MiniGame.h"
#include "kit/StuckHand.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerUI.h"

namespace minigames::tower {

void TowerLevelHint::Update() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    const TowerUI* ui = TowerUI::Find();
    const engine::GameObject* panel = ui ? ui->levelPanel.get() : nullptr;
    if (!panel || !panel->activeInHierarchy() || !kit::MiniGame::exists()) {
        hand.ExpectNothing();
        return;
    }
    // The highest open level, which the unlock animation may still be opening.
    const int level = std::clamp(kit::MiniGame::Instance().Level(), 1, kLevelCount);
    // Levels count from 1 and buttons from 0, so level 3 reads index 2; the clamp turns a level of
    // 0 into 1, which keeps the index from going negative.
    const engine::GameObject* button = ui->_levelbtns[static_cast<std::size_t>(level - 1)].get();
    if (!button || !ui->clickable(level - 1)) {
        hand.ExpectNothing();
        return;
    }
    hand.ExpectTapOn(*button);
}

}  // namespace minigames::tower
