/*
 * Passes calls between runner, builder and interface, checking each reference before use, so a
 * call to an absent one is dropped. NextLevel spreads one table row over the scenery, builder and
 * runner; SetNext and SetReturn handle a win and a fall. A fall may leave the round open for the
 * continue offer, which is answered through Continue or Declined.
 */
#include "minigames/tower/TowerManager.h"

#include <cmath>
#include <string>

#include "ads/UIShowAd.h"
#include "ads/WatchVideoContinue.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/MiniGame.h"
#include "minigames/tower/TowerBuilder.h"
#include "minigames/tower/TowerLevels.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerRunner.h"
#include "minigames/tower/TowerUI.h"
#include "presentation/AudioManager.h"
#include "presentation/PulsingHand.h"
#include "presentation/ShownObjects.h"

namespace minigames::tower {

void TowerManager::Start() {
    auto& world = engine::Engine::Get().world();
    if (!_bg)
        if (engine::GameObject* o = world.Find(kBuilder)) _bg = o->GetComponent<TowerBuilder>();
    if (!_ui)
        if (engine::GameObject* o = world.Find(kCanvas)) _ui = o->GetComponent<TowerUI>();
    if (!_runner)
        if (engine::GameObject* o = world.Find(kRunner)) _runner = o->GetComponent<TowerRunner>();
    // The pause menu can set the time scale to 0, so the scene puts it back to running speed.
    engine::Engine::Get().clock().SetTimeScale(1);
}

void TowerManager::NextLevel(int index) {
    const std::vector<LevelRow>& table = LevelTable();
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::LogWarning("tower: no level " + std::to_string(index) + "; level 1 is played");
        index = 0;
    }
    const LevelRow& row = table[static_cast<std::size_t>(index)];
    if (presentation::PulsingHand* hand = presentation::PulsingHand::Instance()) hand->OnTipsPlay();
    _levelindex = index;
    if (!_bj.empty())
        if (engine::GameObject* bg = _bj[0].get())
            if (auto* picture = bg->GetComponent<engine::SpriteRenderer>())
                picture->color = row.background;
    // Index 0 is the background picture, so scenery starts at 1. Objects are only shown here, not
    // hidden, so scenery that is already visible stays.
    for (int i : row.scenery)
        if (i > 0 && i < static_cast<int>(_bj.size()))
            presentation::SetShown(_bj[static_cast<std::size_t>(i)], true);
    // In display units, unlike the world height endY below: at 1.5 units a step, a goal of 50
    // matches 75.
    _maxhigh = row.goal;
    if (TowerBuilder* bg = _bg.get()) {
        bg->SetEnd(row.endY);
        // Only ever switched on: a row without specials leaves the builder's setting as it was.
        if (row.fault) bg->SetFault(true);
    }
    if (TowerRunner* player = _runner.get()) {
        player->SetDrop(row.drop, row.droptime, row.maxHigh);
        player->SetRunnerSpeed(row.speed);
    }
    engine::Log("HighRisers: level " + std::to_string(index + 1) + " starts, goal " +
                std::to_string(row.goal));
}

void TowerManager::AddBGLength(float runnerY) {
    if (TowerBuilder* bg = _bg.get()) bg->AddLength(true, runnerY);
}

void TowerManager::RebuildAfterTeleport(engine::Vec3 runnerpos, int x) {
    if (TowerBuilder* bg = _bg.get()) bg->RebuildAfterTeleport(runnerpos, x);
}

void TowerManager::SetHighText(float high) {
    if (TowerUI* ui = _ui.get()) ui->SetHighTextUI(high);
}

void TowerManager::SetNext() {
    // The flag is cleared before the rest runs, so a second finish in the scene brings no second
    // sound or Finish call.
    if (!_isnextUI) return;
    _isnextUI = false;
    if (TowerUI* ui = _ui.get()) {
        // The next level opens with the win, so that going back keeps it (the next button
        // also makes it play its unlock animation on the next visit).
        kit::MiniGame& game = kit::MiniGame::Instance();
        // Raises the open level but never lowers it: with an index of 2, an open level of 1
        // becomes 2, while 3 stays.
        if (ui->_levelindex > 0 && game.Level() < ui->_levelindex) {
            game.SetLevel(ui->_levelindex);
            TowerUI::Unlocking = true;
        }
        ui->SetNextUI();
    }
    presentation::AudioManager::Instance().PlayEffect("成功界面");
    kit::MiniGame::Instance().Finish(true);
}

void TowerManager::SetReturn() {
    // With the continue wanted the count goes 1, 2, 3, so just the first fall gets the offer;
    // otherwise it goes 2, 4 and skips 1.
    _watchvideocontinue += _watchVideoContinue ? 1 : 2;
    if (_watchvideocontinue == 1) {
        if (ads::WatchVideoContinue* offer = ads::WatchVideoContinue::Instance()) {
            if (TowerUI* ui = _ui.get()) ui->SetPauseShown(false);
            // The round stays unfinished while the offer is up: Finish(false) comes only with
            // ShowLoss, once the offer is declined.
            offer->SetContinueUI(0);
            return;
        }
    }
    ShowLoss(true);
}

void TowerManager::ShowLoss(bool full) {
    if (full) presentation::AudioManager::Instance().PlayEffect("失败界面");
    if (TowerUI* ui = _ui.get()) ui->SetReturnUI();
    if (full) ads::UIShowAd::Instance().LoadNShow(false);
    kit::MiniGame::Instance().Finish(false);
}

void TowerManager::HoldCrumble(bool held) {
    if (TowerRunner* player = _runner.get()) player->HoldCrumble(held);
}

void TowerManager::Continue() {
    // Undoes the hiding that SetReturn did before the offer.
    if (TowerUI* ui = _ui.get()) ui->SetPauseShown(true);
    if (TowerRunner* player = _runner.get()) player->Continue();
}

}  // namespace minigames::tower
