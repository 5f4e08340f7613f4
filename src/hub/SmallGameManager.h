#pragma once
// The title's mini-game button: each press opens or closes the row of mini-game icons
// (SmallGameIcon), which listen to the two events raised here. A visit starts closed.
#include "core/Singleton.h"
#include "engine/ui/EventList.h"

namespace hub {

class SmallGameManager : public core::SceneRole<SmallGameManager> {
  public:
    enum class SmallGameManagerState { wait = 0, open = 1, close = 2 };

    SmallGameManagerState smallGameManagerState = SmallGameManagerState::close;
    engine::EventList<> eventShowIcon;
    engine::EventList<> eventCloseIcon;

    void Awake() override { RegisterInstance(); }

    void OnClick();
    void ShowIcon();
    void CloseIcon();
};

}  // namespace hub
