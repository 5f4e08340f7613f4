#include "minigames/dodge/DodgeGameScrollRect.h"

#include "presentation/AudioManager.h"

namespace minigames::dodge {

void DodgeGameScrollRect::Suo() {
    presentation::AudioManager::Instance().PlayEffect("error");
}

}  // namespace minigames::dodge
