/*
 * Plays an error sound for a refused tap and changes no state.
 */
#include "minigames/dodge/DodgeGameScrollRect.h"

#include "presentation/AudioManager.h"

namespace minigames::dodge {

void DodgeGameScrollRect::OnLockedTap() {
    presentation::AudioManager::Instance().PlayEffect("error");
}

}  // namespace minigames::dodge
