/*
 * Switches the mini-game row between open and closed and tells the icons through events, which run
 * before the state changes.
 */
#include "hub/SmallGameManager.h"

#include "presentation/AudioManager.h"

namespace hub {

void SmallGameManager::OnClick() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    // In the wait state a press only makes the button sound.
    if (smallGameManagerState == SmallGameManagerState::open)
        CloseIcon();
    else if (smallGameManagerState == SmallGameManagerState::close)
        ShowIcon();
}

void SmallGameManager::ShowIcon() {
    eventShowIcon.Invoke();
    smallGameManagerState = SmallGameManagerState::open;
}

void SmallGameManager::CloseIcon() {
    eventCloseIcon.Invoke();
    smallGameManagerState = SmallGameManagerState::close;
}

}  // namespace hub
