#pragma once
// The dodging game's level panel (on the object "Canvas"): nine level buttons, locked until the
// stored progress opens them, the unlock bursts, and the way back to the title.
#include <array>
#include <functional>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/dodge/DodgeNames.h"

namespace minigames::dodge {

class DodgeLevelPanel : public core::SceneRole<DodgeLevelPanel> {
  public:
    engine::ObjectHandle levelPanel;
    std::array<engine::Ref<engine::Button>, kLevelCount> _levelbtns;
    engine::Ref<engine::Button> _returnBtn;
    // Unlock bursts placed on a button: [0] for buttons 4..6, [1] for 7..9.
    std::array<std::function<void(engine::GameObject& button)>, 2> _effect;

    void Awake() override { RegisterInstance(); }
    // Opens the buttons the stored progress has reached.
    void Start() override;

    void LevelPrefs();
    // Button `button` (1..9): the level's intro, unless the game cannot build the level.
    void OnLevelButton(int button);
    void OnReturn();
    // Opens button `index` (0-based) with its burst, as after a won level.
    void Unlock(int index);
    void Show(bool shown);

    // For the bot and the tests: the button (0-based) is open.
    [[nodiscard]] bool ButtonOpen(int index) const;

  private:
    void OpenButton(int index);
};

}  // namespace minigames::dodge
