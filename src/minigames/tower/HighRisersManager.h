#pragma once
// The tower game's controller: knows the runner, the builder and the interface, applies a row
// of the level table when a level starts, and turns a finish into the win panel (once) and a
// fall into the loss panel. Ad pacing and continue-after-video are log lines until those
// services exist.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace minigames::tower {

class HighRisersBG;
class HighRisersPlayer;
class HighRisersUI;

class HighRisersManager : public core::SceneRole<HighRisersManager> {
  public:
    engine::Ref<HighRisersBG> _bg;
    engine::Ref<HighRisersUI> _ui;
    engine::Ref<HighRisersPlayer> _player;
    bool _watchVideoContinue = false;  // continue-after-video wanted (no such service yet)
    int _watchvideocontinue = 0;       // failures in this scene
    int _maxhigh = 50;
    bool _isnextUI = true;
    // [0] the background picture, [1]..[6] the scenery, two per level.
    std::vector<engine::ObjectHandle> _bj;
    int _levelindex = 0;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    void NextLevel(int index);
    void AddBGLength(float playerY);
    void Delivery(engine::Vec3 playerpos, int x);
    void SetHighText(float high);
    void SetNext();
    void SetReturn();
    void Continue();
};

}  // namespace minigames::tower
