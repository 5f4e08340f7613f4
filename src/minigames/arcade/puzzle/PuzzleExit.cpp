/*
 * Detects the win and runs it in order: mark it as reached, close the first-run tips, send the
 * block sliding out, stop the clock, then go to the next level after a delay.
 */
#include "minigames/arcade/puzzle/PuzzleExit.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/MoveObj.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/arcade/puzzle/PuzzleTips.h"

namespace minigames::puzzle {

void PuzzleExit::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& entering = other.gameObject();
    // Only the target's tagged nose counts, and only once; a second entry would queue NextLevel
    // again and skip a level.
    if (entering.tag() != kTargetTag || reached_) return;
    reached_ = true;
    if (PuzzleTips::exists() && PuzzleTips::Instance().firstRun) {
        engine::Log("需要注意移开所有的障碍物哦");
        PuzzleTips::Instance().CloseTips();
    }
    // The collider that entered is the nose, a child object; the MoveObj sits on its parent, the
    // block.
    if (engine::GameObject* block = entering.parent())
        if (MoveObj* move = block->GetComponent<MoveObj>())
            move->Finished(FinishedDirection::moveRight);
    // The level is won now: the time-out must not fire during the slide out.
    if (LevelManager::exists()) LevelManager::Instance().StopClock();
    WaitToLoadNextLevel(kWinDelaySeconds);
}

void PuzzleExit::WaitToLoadNextLevel(float seconds) {
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([] {
        // Checked again because this runs after the wait, when the manager may be gone.
        if (LevelManager::exists()) LevelManager::Instance().NextLevel();
    }));
}

}  // namespace minigames::puzzle
