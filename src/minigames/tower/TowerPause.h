#pragma once
// The tower game's pause button and menu: pausing slides the menu in and stops the game clock
// once the menu is in place (unless a result panel cleared `_timescale` meanwhile); while
// paused the menu's character animates on real time. Continue slides it out and starts the
// clock; back returns to the title.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"

namespace minigames::tower {

class TowerPause : public engine::Component {
  public:
    engine::ObjectHandle _pausebtn;
    std::array<engine::ObjectHandle, 2> _images;  // [0] the dimming backdrop, [1] the board
    engine::ObjectHandle _continuebtn, _returnbtn;
    engine::ObjectHandle _run;  // hidden while paused
    engine::Ref<engine::SkeletonAnimation> _pauseDB;
    float _time = 0;
    bool _timescale = true;

    void Update() override;
    void OnPause();
    void OnContinue();
    void OnReturn();
    void SetTimeScaleBool(bool b) { _timescale = b; }

    // The menu is up or on its way (the pause button is away).
    [[nodiscard]] bool open() const { return open_; }

  private:
    void StopOpening();
    bool open_ = false;
};

}  // namespace minigames::tower
