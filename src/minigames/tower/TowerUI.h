#pragma once
// The tower game's interface (on "Canvas"): the level panel with its unlock progress, the
// height display, and the win and loss panels with their buttons. How many levels are open is
// stored under "HighRisersLevel".
#include <array>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"

namespace minigames::tower {

class TowerPause;
class TowerTips;

class TowerUI : public core::SceneRole<TowerUI> {
  public:
    // For the program run: the tutorials of levels 1 and 2 are still to be shown; the newest
    // open level plays its unlock animation on the next visit.
    static inline bool Tips1 = true;
    static inline bool Tips2 = true;
    static inline bool Unlocking = true;
    // A fresh program run (tests).
    static void ResetRun() { Tips1 = Tips2 = Unlocking = true; }

    engine::Ref<engine::Text> _hightext;  // climbed height; its first child shows "/" + goal
    engine::ObjectHandle _nextUIbtn;
    std::array<engine::ObjectHandle, 2> _returnbtn;  // [0] win panel, [1] loss panel
    engine::ObjectHandle _againBtn;
    std::array<engine::ObjectHandle, 3> _levelbtns;  // each holds a skeleton and a "锁" child
    engine::Ref<TowerPause> _pauseUI;
    engine::Ref<TowerTips> _tips;
    int _levelindex = 0;  // the level "next" opens: 2 after level 1, 3 after level 2, else 0
    int _maxHigh = 50;
    engine::Ref<engine::SkeletonAnimation> _levelDB;
    engine::ObjectHandle _nextUI, _returnUI;
    engine::ObjectHandle levelPanel;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    // A level button was pressed (0..2).
    void OnLevelButton(int index);
    void SetButton(int levelindex);
    void Unlock();
    void OnIdle();
    void UnlockLevel(int index, float moveY);
    void SetHighTextUI(float h);
    void SetNextUI();
    void SetReturnUI();
    // Takes the pause menu away (it must not freeze a panel that is coming up), or brings it
    // back for a run that goes on after a continue.
    void SetPauseShown(bool shown);
    void OnNext();
    void OnAgain();
    void OnReturnbtn();
    void ClickError();

    // Button i can be pressed now.
    [[nodiscard]] bool clickable(int index) const;

  private:
    void SlideIn(engine::GameObject* panel, engine::GameObject* left, engine::GameObject* right);
    [[nodiscard]] engine::SkeletonAnimation* Skeleton(int index) const;
    void SetClickable(int index, bool on);
    std::array<bool, 3> clickable_{};
    int openLevels_ = 1;
    int idleListener_ = -1;
};

}  // namespace minigames::tower
