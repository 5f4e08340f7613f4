/*
 * Awake requests the sprite system, or does nothing without a current engine.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/SpriteSystem.h"

namespace engine {

void Renderer::Awake() {
    if (Engine::HasCurrent()) Engine::Get().System<SpriteSystem>();
}

}  // namespace engine
