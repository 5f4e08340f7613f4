#pragma once
// The player's side of the fishing game: the whole lake takes the finger. Pressing starts the
// charge, releasing throws, and, while a fish hangs at the hook, each tap reels it in.
#include "core/Singleton.h"

namespace minigames::fishing {

class PlayerController : public core::SceneRole<PlayerController> {
  public:
    enum class PlayerState { wait = 0, charge = 1, shoot = 2, hookup = 3, fail = 4, success = 5 };

    PlayerState playerState = PlayerState::wait;

    void Awake() override { RegisterInstance(); }
    void Update() override;

    void OnClickDown();
    void OnClickUp();
    void Init();
    void Fail() { playerState = PlayerState::fail; }
    void Success() { playerState = PlayerState::success; }
    void Hookup() { playerState = PlayerState::hookup; }

  private:
    void Press();
    void Release();
    void Tapped();
    bool pressedHere_ = false;  // the press began on the lake (not on a button)
};

}  // namespace minigames::fishing
