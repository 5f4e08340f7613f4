/*
 * Answers touch questions for the stations from the engine's current input. Each call reads the
 * input afresh and keeps nothing, so an answer holds only for the frame in which it was asked.
 */
#include "stations/sushi/pinching/TouchHit.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace stations {

engine::GameObject* PressedObject() {
    const engine::Input& input = engine::Engine::Get().input();
    const engine::Pointer* p = input.primary();
    // Requiring began means a finger that stays down reports its object once, not on each frame it
    // is held.
    if (!p || !p->began || input.consumedByWidget()) return nullptr;
    const engine::RaycastHit2D hit = engine::PhysicsSystem::Get().RaycastFromScreen(p->screen);
    return hit ? &hit.collider->gameObject() : nullptr;
}

bool TouchReleased() {
    const engine::Input& input = engine::Engine::Get().input();
    const auto& pointers = input.pointers();
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        if (!pointers[i].ended) continue;
        // Only the primary touch can belong to a widget.
        if (i == 0 && input.consumedByWidget()) continue;
        return true;
    }
    return false;
}

bool TouchHeld() {
    return engine::Engine::Get().input().GetPointer();
}

engine::Vec2 TouchWorldPoint() {
    const engine::Input& input = engine::Engine::Get().input();
    const engine::Camera* camera = engine::Camera::main();
    // With no main camera there is nothing to convert through, so a default Vec2 comes back.
    return camera ? camera->ScreenToWorld(input.pointerPosition()) : engine::Vec2{};
}

}  // namespace stations
