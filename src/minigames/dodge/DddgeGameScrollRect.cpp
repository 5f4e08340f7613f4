/*
 * Plays the "error" effect through the shared audio manager, keeping no state.
 */
#include "minigames/dodge/DddgeGameScrollRect.h"

#include "presentation/AudioManager.h"

namespace minigames::dodge {

void DddgeGameScrollRect::Suo() {
    presentation::AudioManager::Instance().PlayEffect("error");
}

}  // namespace minigames::dodge
