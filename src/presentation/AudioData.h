#pragma once
// One pooled sound player: its own persistent object and the player on it. The player is
// free while its object is inactive.
#include "engine/GameObject.h"
#include "engine/audio/AudioPlayer.h"

namespace presentation {

struct AudioData {
    engine::ObjectHandle obj;
    engine::Ref<engine::AudioPlayer> audio;

    [[nodiscard]] bool alive() const { return obj.alive() && audio; }
    [[nodiscard]] bool free() const { return alive() && !obj->activeSelf(); }
};

}  // namespace presentation
