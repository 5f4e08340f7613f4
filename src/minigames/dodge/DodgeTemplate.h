#pragma once
// A template of the dodging game's scene data ("a copy of the template is made"): a function that
// builds a fresh copy of the object under `parent` (the scene's root when null) and returns it.
#include <functional>

#include "engine/GameObject.h"

namespace minigames::dodge {

using ObjectTemplate = std::function<engine::GameObject&(engine::GameObject* parent)>;

// A copy of `source` placed at the world point `at` and, when it carries a particle burst,
// played; null when the template is empty.
engine::GameObject* PlaceCopy(const ObjectTemplate& source, engine::Vec3 at);

}  // namespace minigames::dodge
