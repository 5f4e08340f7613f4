#pragma once
// The dodging game's own pause menu (on the object "Canvas"): the pause toggle that slides in
// while a level is fought, and the menu it opens with restart and resume. Opening stops the
// clock once the menu has slid in; closing starts it at once.
#include <array>
#include <functional>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace minigames::dodge {

class DodgePauseMenu : public core::SceneRole<DodgePauseMenu> {
  public:
    static constexpr float kShownX = -483;  // the pause toggle while a level is played
    static constexpr float kHiddenX = -881;
    static constexpr float kMenuOpenSeconds = 0.1f, kMenuCloseSeconds = 0.2f;
    static constexpr float kMenuBoardShownY = 255, kMenuBoardHiddenY = 800;
    static constexpr float kRestartShownX = 133, kRestartHiddenX = 1376;
    static constexpr float kResumeShownX = -133, kResumeHiddenX = -1420;

    // [0] the pause toggle, [1] restart, [2] the menu's third element (here: resume).
    std::array<engine::Ref<engine::Button>, 3> _pauseBtn;
    engine::ObjectHandle _pauseUI;  // the menu's board
    bool _isPauseBtn = true;        // the toggle accepts a press (not while the menu slides)
    bool _IsPauseBtn = true;        // the menu is closed

    void Awake() override { RegisterInstance(); }
    void Start() override;

    // The toggle: opens the closed menu, closes the open one.
    void OnPause();
    void OnRestart();
    // Slides the toggle to local x (kShownX, kHiddenX); `done` runs when it is there.
    void SlideToggle(float x, std::function<void()> done = {});
    void SetToggleClickable(bool clickable);
};

}  // namespace minigames::dodge
