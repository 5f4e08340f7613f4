/*
 * Starts the measured fight by calling the UI's steps directly, level choice first, and then
 * switches off the ninja's collider.
 */
#include "minigames/dodge/DodgeBench.h"

#include "engine/physics/Collider2D.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeLevelPanel.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNinja.h"

namespace minigames::dodge {

void StartBenchFight() {
    DodgeGameUI* ui = DodgeGameUI::Find();
    if (!ui) return;
    DodgeLevelPanel::Instance().OnLevelButton(kBenchLevel);
    ui->OnStart("");
    ui->OnStartTime("");
    // Only the collider goes off; the ninja stays in play, and if one is missing the fight runs on
    // regardless.
    if (DodgeManager* manager = DodgeManager::Find())
        if (DodgeNinja* ninja = manager->ninja())
            if (auto* area = ninja->gameObject().GetComponent<engine::Collider2D>())
                area->SetEnabled(false);
}

}  // namespace minigames::dodge
