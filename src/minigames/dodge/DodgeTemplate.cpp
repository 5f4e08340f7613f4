/*
 * Builds a template's copy at the scene's root and moves it into place before its particle burst,
 * if any, starts.
 */
#include "minigames/dodge/DodgeTemplate.h"

#include "engine/render/ParticleBurst.h"

namespace minigames::dodge {

engine::GameObject* PlaceCopy(const ObjectTemplate& source, engine::Vec3 at) {
    if (!source) return nullptr;
    engine::GameObject& copy = source(nullptr);
    copy.transform().SetPosition(at);
    if (auto* burst = copy.GetComponent<engine::ParticleBurst>()) burst->Play();
    return &copy;
}

}  // namespace minigames::dodge
