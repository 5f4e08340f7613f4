#pragma once
// The tower game's controller: knows the runner, the builder and the interface, applies a row
// of the level table when a level starts, and turns a finish into the win panel (once) and a
// fall into the loss panel. The first fall of a scene with continue-after-video wanted offers
// the continue (ads/WatchVideoContinue): a watched video revives the runner; no, no video or
// a failed video lead to the loss panel.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace minigames::tower {

class TowerBuilder;
class TowerRunner;
class TowerUI;

class TowerManager : public core::SceneRole<TowerManager> {
  public:
    engine::Ref<TowerBuilder> _bg;
    engine::Ref<TowerUI> _ui;
    engine::Ref<TowerRunner> _runner;
    bool _watchVideoContinue = false;  // continue-after-video wanted (scene value)
    int _watchvideocontinue = 0;       // failures in this scene
    int _maxhigh = 50;
    bool _isnextUI = true;
    // [0] the background picture, [1]..[6] the scenery, two per level.
    std::vector<engine::ObjectHandle> _bj;
    int _levelindex = 0;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    void NextLevel(int index);
    void AddBGLength(float runnerY);
    void RebuildAfterTeleport(engine::Vec3 runnerpos, int x);
    void SetHighText(float high);
    void SetNext();
    void SetReturn();
    void Continue();
    // A lesson card is coming or up (true) or has closed (false): no floor crumbles meanwhile.
    void HoldCrumble(bool held);
    // The loss panel and the end of the round; `full` also plays the loss sound and asks for an
    // ad (a declined continue shows the panel only).
    void ShowLoss(bool full);
    // The continue offer's calls into this game.
    void Declined() { ShowLoss(false); }
};

}  // namespace minigames::tower
