#pragma once
// The player's side of the fishing game: the whole lake takes the finger. Pressing starts the
// charge, releasing throws, and, while a fish hangs at the hook, each tap reels it in.
#include "core/Singleton.h"

namespace minigames::fishing {

class Angler : public core::SceneRole<Angler> {
  public:
    enum class AnglerState { wait = 0, charge = 1, shoot = 2, hookup = 3, fail = 4, success = 5 };

    AnglerState anglerState = AnglerState::wait;

    void Awake() override { RegisterInstance(); }
    void Update() override;

    void OnClickDown();
    void OnClickUp();
    void Init();
    void Fail() { anglerState = AnglerState::fail; }
    void Success() { anglerState = AnglerState::success; }
    void Hookup() { anglerState = AnglerState::hookup; }

  private:
    void Press();
    void Release();
    void Tapped();
    bool pressedHere_ = false;  // the press began on the lake (not on a button)
};

}  // namespace minigames::fishing
