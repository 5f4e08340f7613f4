/*
 * Takes the player from choosing a level to the end panels. Start reads how many levels are open
 * and plays the button skeletons; OnLevelButton notes the goal and starts the music, and the run
 * begins when the chosen button's Unlock clip completes and calls Unlock. SetNextUI or SetReturnUI
 * slides in an end panel, and OnNext stores progress before it reloads the scene. _levelDB and
 * idleListener_ belong together: they hold the one skeleton listened to and its listener, so the
 * old listener must be removed before either is replaced.
 */
#include "minigames/tower/TowerUI.h"

#include <cmath>
#include <string>

#include <algorithm>
#include "ads/PanelSlot.h"
#include "ads/UIShowAd.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/MiniGame.h"
#include "kit/results/ArcadeResultPanel.h"
#include "minigames/tower/TowerLevels.h"
#include "minigames/tower/TowerManager.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerPause.h"
#include "minigames/tower/TowerTips.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"
#include "save/PreferenceKeys.h"

namespace minigames::tower {

namespace {

void Sound(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

void HideNative() {
    ads::UIShowAd::Instance().HideNative();
}

}  // namespace

// The index must be 0 to 2: unlike clickable, this does not check it.
engine::SkeletonAnimation* TowerUI::Skeleton(int index) const {
    engine::GameObject* b = _levelbtns[static_cast<std::size_t>(index)].get();
    return b ? b->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

bool TowerUI::clickable(int index) const {
    return index >= 0 && index < 3 && clickable_[static_cast<std::size_t>(index)];
}

void TowerUI::SetClickable(int index, bool on) {
    clickable_[static_cast<std::size_t>(index)] = on;
    // An open level stays fully opaque while its button is off; a locked one is dimmed. Start must
    // therefore set openLevels_ before its first call.
    if (engine::GameObject* b = _levelbtns[static_cast<std::size_t>(index)].get())
        if (auto* image = b->GetComponent<engine::Image>())
            image->color.a = on || index < openLevels_ ? 1.0f : 0.55f;
}

void TowerUI::Start() {
    // Pop-ups, ads and the continue offer wait while a result panel is up.
    ads::PanelSlot::Occupy(_nextUI);
    ads::PanelSlot::Occupy(_returnUI);
    kit::MiniGame& game = kit::MiniGame::Instance();
    if (save::GetIntPref(kLevelKey, 0) <= 0) game.SetLevel(1);
    openLevels_ = std::clamp(game.Level(), 1, kLevelCount);
    engine::Ref<TowerUI> self(this);
    for (int j = 0; j < kLevelCount; ++j) SetClickable(j, false);
    for (int j = 0; j < openLevels_; ++j) {
        engine::SkeletonAnimation* skel = Skeleton(j);
        if (!skel) continue;
        // The listener moves along with the loop, so afterwards only the last open button that has
        // a skeleton reports to OnIdle.
        if (engine::SkeletonAnimation* old = _levelDB.get(); old && idleListener_ >= 0)
            old->onComplete.RemoveListener(idleListener_);
        _levelDB = skel;
        idleListener_ = skel->onComplete.AddListener([self](const std::string&) {
            if (self) self->OnIdle();
        });
        // With two levels open and Unlocking set, button 0 is usable at once while button 1 plays
        // Unlock and stays off until OnIdle. Clearing the flag lets the next load go straight to
        // Idle.
        if (Unlocking && j == openLevels_ - 1) {
            Unlocking = false;
            Sound("解锁");
            skel->PlayAnimation("Unlock", 1);
        } else {
            SetClickable(j, true);
            if (engine::GameObject* b = _levelbtns[static_cast<std::size_t>(j)].get())
                if (engine::GameObject* lock = b->FindChild(kLockName)) lock->SetActive(false);
            skel->PlayAnimation("Idle", 1);
        }
    }
    presentation::SetShown(_nextUI, false);
    presentation::SetShown(_returnUI, false);
}

void TowerUI::OnIdle() {
    // The listener is removed first because UnlockLevel plays Idle on the same skeleton, and a
    // completed clip there would otherwise lead back here.
    if (engine::SkeletonAnimation* skel = _levelDB.get(); skel && idleListener_ >= 0)
        skel->onComplete.RemoveListener(idleListener_);
    idleListener_ = -1;
    if (openLevels_ >= 1) UnlockLevel(0, -1500);
    if (openLevels_ >= 2) UnlockLevel(1, -1000);
    if (openLevels_ >= 3) UnlockLevel(2, -1000);
}

void TowerUI::UnlockLevel(int index, float moveY) {
    SetClickable(index, true);
    engine::GameObject* b = _levelbtns[static_cast<std::size_t>(index)].get();
    if (!b) return;
    // Locks that Start already hid are left alone; the others drop away and are hidden on arrival.
    if (engine::GameObject* lock = b->FindChild(kLockName); lock && lock->activeSelf()) {
        engine::ObjectHandle h(lock);
        engine::Tween::MoveLocalY(*lock, moveY, 0.5f).OnComplete([h] {
            presentation::SetShown(h, false);
        });
    }
    if (engine::SkeletonAnimation* skel = Skeleton(index)) skel->PlayAnimation("Idle", 0);
}

void TowerUI::OnLevelButton(int index) {
    if (index < 0 || index >= kLevelCount) return;
    if (!clickable(index)) {
        // An open level whose button is off for the moment ignores the press without a sound; only
        // a locked one gives the error shake.
        if (index >= openLevels_) ClickError();
        return;
    }
    for (int j = 0; j < kLevelCount; ++j) SetClickable(j, false);
    const LevelRow& row = LevelTable()[static_cast<std::size_t>(index)];
    // Must be set before SetButton, which calls Unlock at once when the button has no skeleton,
    // and Unlock works from _maxHigh.
    _maxHigh = row.goal;
    Sound("点击");
    presentation::AudioManager::Instance().PlayBGM(row.music);
    engine::Engine::Get().clock().SetTimeScale(1);
    SetButton(index);
    _levelindex = index == 0 ? 2 : (index == 1 ? 3 : 0);
    bool& unseen = index == 0 ? Tips1 : Tips2;
    if (row.tutorial > 0 && unseen) {
        unseen = false;
        engine::Ref<TowerTips> tips = _tips;
        const int first = row.tutorial;
        // The cards take every tap: the floors hold until the lesson is over.
        TowerManager::Instance().HoldCrumble(true);
        if (TowerTips* t = tips.get())
            t->onClose = [] {
                if (TowerManager* manager = TowerManager::Find()) manager->HoldCrumble(false);
            };
        gameObject().StartSequence(engine::Sequence().Wait(1).Do([tips, first] {
            if (TowerTips* t = tips.get()) t->SetTips1(first);
        }));
    }
}

void TowerUI::SetButton(int levelindex) {
    // Also cancels an OnIdle still pending from Start, which would make the buttons pressable
    // again and replace the Unlock clip with Idle.
    if (engine::SkeletonAnimation* old = _levelDB.get(); old && idleListener_ >= 0)
        old->onComplete.RemoveListener(idleListener_);
    idleListener_ = -1;
    engine::SkeletonAnimation* skel = Skeleton(levelindex);
    if (!skel) {
        Unlock();
        return;
    }
    _levelDB = skel;
    engine::Ref<TowerUI> self(this);
    idleListener_ = skel->onComplete.AddListener([self](const std::string& clip) {
        if (self && clip == "Unlock") self->Unlock();
    });
    skel->PlayAnimation("Unlock", 1);
}

void TowerUI::Unlock() {
    if (engine::SkeletonAnimation* skel = _levelDB.get(); skel && idleListener_ >= 0)
        skel->onComplete.RemoveListener(idleListener_);
    idleListener_ = -1;
    // The goal picks the number passed on: 50 gives 0, 100 gives 1 and 150 gives 2. Integer
    // division makes 120 count as 100.
    TowerManager::Instance().NextLevel(_maxHigh / 50 - 1);
    presentation::SetShown(levelPanel, false);
}

void TowerUI::SetHighTextUI(float h) {
    engine::Text* text = _hightext.get();
    if (!text) return;
    // The finish stands a little over the goal: the display stops at the goal.
    text->text = std::to_string(std::min(static_cast<int>(std::ceil(h)), _maxHigh));
    const auto& children = text->gameObject().children();
    if (!children.empty())
        if (auto* goal = children.front()->GetComponent<engine::Text>())
            goal->text = "/" + std::to_string(_maxHigh);
}

void TowerUI::SlideIn(engine::GameObject* panel, engine::GameObject* left,
                      engine::GameObject* right) {
    SetPauseShown(false);
    if (!panel) return;
    if (engine::GameObject* parent = panel->parent()) parent->SetActive(true);
    panel->SetActive(true);
    if (engine::GameObject* card = panel->FindChild("card"))
        engine::Tween::MoveLocalX(*card, 0, 0.2f);
    engine::GameObject* row = left ? left->parent() : nullptr;
    if (!row) return;
    engine::ObjectHandle r(row), l(left), rr(right);
    engine::Tween::MoveLocalX(*row, 0, 0.5f).OnComplete([r, l, rr] {
        engine::GameObject* rowObject = r.get();
        if (!rowObject) return;
        engine::Tween::MoveLocalY(*rowObject, -240, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([l, rr] {
                if (engine::GameObject* a = rr.get()) engine::Tween::MoveLocalX(*a, 200, 0.2f);
                if (engine::GameObject* b = l.get()) engine::Tween::MoveLocalX(*b, -200, 0.2f);
            });
    });
}

void TowerUI::SetNextUI() {
    SlideIn(_nextUI.get(), _returnbtn[0].get(), _nextUIbtn.get());
    presentation::VoiceManager::Instance().PlayVoices(
        std::string(kit::ArcadeResultPanel::kSuccessVoice));
}

void TowerUI::SetPauseShown(bool shown) {
    if (TowerPause* pause = _pauseUI.get()) {
        pause->gameObject().SetActive(shown);
        pause->SetTimeScaleBool(shown);
    }
}

void TowerUI::SetReturnUI() {
    SlideIn(_returnUI.get(), _returnbtn[1].get(), _againBtn.get());
    presentation::VoiceManager::Instance().PlayVoices(
        std::string(kit::ArcadeResultPanel::kFailVoice));
}

void TowerUI::OnNext() {
    HideNative();
    kit::MiniGame& game = kit::MiniGame::Instance();
    // Progress is raised here but not lowered: after level 1 with level 3 open, 3 < 2 fails and
    // nothing is stored. After the last level _levelindex is 0, so the test fails too.
    if (game.Level() < _levelindex) {
        game.SetLevel(_levelindex);
        // Static, so it outlives the reload and makes the next Start play the new level's unlock
        // clip.
        Unlocking = true;
    }
    Sound("点击");
    presentation::SceneLoader::ReloadDirect(kSceneName);
}

void TowerUI::OnAgain() {
    HideNative();
    Sound("点击");
    presentation::SceneLoader::ReloadDirect(kSceneName);
}

void TowerUI::OnReturnbtn() {
    HideNative();
    engine::View::SetOrientation(engine::ViewOrientation::landscape);
    engine::Engine::Get().clock().SetTimeScale(1);
    kit::MiniGame::Instance().ReturnToTitle();
}

void TowerUI::ClickError() {
    engine::GameObject* panel = levelPanel.get();
    if (!panel) return;
    engine::ObjectHandle h(panel);
    engine::Tween::PunchRotation(*panel, {0, 0, 1}, 0.1f, 10, 1).OnComplete([h] {
        // Sets the rotation back to zero, so that overlapping shakes do not leave the panel
        // tilted.
        if (engine::GameObject* p = h.get()) p->transform().localEulerAngles = {};
    });
    Sound("点击错误");
}

}  // namespace minigames::tower
