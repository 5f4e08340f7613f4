#pragma once
// A bomb or the big block. A bomb waits out its fuse (3 s), then rushes across the arena to the
// far side and is gone beyond x +-15. The block bounces around the box and is only dangerous
// from second 5 to second 8 of every 15 (its box collider on); it glows red meanwhile.
#include "engine/Component.h"
#include "engine/anim/SkeletonAnimation.h"

namespace minigames::dodge {

class DodgeBomb : public engine::Component {
  public:
    bool _isStart = true;
    float _speedX = 0;
    float _speedY = 0;
    int _species = 1;  // 0 block, 1 bomb
    engine::Ref<engine::SkeletonAnimation> _enemyDB;
    bool _isDBplay = true;  // the rush has not begun
    float _time = 6;        // fuse, burnt at twice the game time
    float _colltime = 0;    // the block's danger cycle clock

    void SetSpecies(int species) { _species = species; }
    void Start() override;
    void Update() override;

    // The block's collider is on (it hurts now).
    [[nodiscard]] bool dangerous() const;

  private:
    void UpdateBlock(float dt);
    void UpdateBomb(float dt);
    void ShowDanger(bool on);
};

}  // namespace minigames::dodge
