/*
 * Reads the current frame's input and casts a ray only after ruling out a missing pointer, a touch
 * that has not ended and a press taken by a widget.
 */
#include "restaurant/TapProbe.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace restaurant {

engine::GameObject* ReleasedTapHit() {
    const engine::Input& input = engine::Engine::Get().input();
    const engine::Pointer* p = input.primary();
    if (!p || !p->ended || input.consumedByWidget()) return nullptr;
    const engine::RaycastHit2D hit = engine::PhysicsSystem::Get().RaycastFromScreen(p->screen);
    return hit ? &hit.collider->gameObject() : nullptr;
}

}  // namespace restaurant
