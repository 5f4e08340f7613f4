#pragma once
// A template of scene objects (a customer, a coin): a function that builds one fresh copy in
// the running scene and returns its root.
#include <functional>

#include "engine/GameObject.h"

namespace presentation {

using ObjectTemplate = std::function<engine::GameObject&()>;

}  // namespace presentation
