/*
 * Turns the current frame's pointer state into answers for scene code. The object queries pick the
 * primary pointer by one flag (began, ended or held), drop it when a widget consumed it, then cast
 * a ray from its screen point. TouchReleased and TouchesBegan walk all pointers instead, while
 * TouchHeld and TouchWorldPoint apply no widget check here.
 */
#include "core/TouchProbe.h"

#include "core/WidgetProbe.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace core {

namespace {

// The primary pointer when `flag` holds for it this frame and no widget took it.
const engine::Pointer* PrimaryFor(bool engine::Pointer::*flag) {
    const engine::Input& input = engine::Engine::Get().input();
    const engine::Pointer* p = input.primary();
    if (!p || !(p->*flag) || input.consumedByWidget()) return nullptr;
    return p;
}

engine::GameObject* HitUnder(const engine::Pointer* p) {
    // PrimaryFor's null passes straight through, so callers chain the two without a test.
    if (!p) return nullptr;
    const engine::RaycastHit2D hit = engine::PhysicsSystem::Get().RaycastFromScreen(p->screen);
    return hit ? &hit.collider->gameObject() : nullptr;
}

}  // namespace

engine::GameObject* PressedObject() {
    return HitUnder(PrimaryFor(&engine::Pointer::began));
}

engine::GameObject* ReleasedObject() {
    // A cancelled touch ends what it held but taps nothing.
    const engine::Pointer* p = PrimaryFor(&engine::Pointer::ended);
    return p && !p->cancelled ? HitUnder(p) : nullptr;
}

engine::GameObject* TouchedObject() {
    return HitUnder(PrimaryFor(&engine::Pointer::held));
}

bool TouchReleased() {
    const engine::Input& input = engine::Engine::Get().input();
    const auto& pointers = input.pointers();
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        // The cancelled flag is not tested, so a touch that ended by cancellation still counts
        // here, unlike in ReleasedObject.
        if (!pointers[i].ended) continue;
        // Only the primary touch can belong to a widget.
        if (i == 0 && input.consumedByWidget()) continue;
        return true;
    }
    return false;
}

bool TouchPressed() {
    return PrimaryFor(&engine::Pointer::began) != nullptr;
}

bool TouchHeld() {
    return engine::Engine::Get().input().GetPointer();
}

std::vector<engine::Vec2> TouchesBegan() {
    const engine::Input& input = engine::Engine::Get().input();
    const auto& pointers = input.pointers();
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        if (!pointers[i].began) continue;
        // The consumed flag is applied to index 0 only, so each point is also tested by position:
        // with two fingers down, the second over a button, only the first point is returned.
        if (i == 0 && input.consumedByWidget()) continue;
        if (IsScreenPointOverWidget(pointers[i].screen)) continue;
        points.push_back(pointers[i].screen);
    }
    return points;
}

engine::Vec2 TouchWorldPoint() {
    const engine::Input& input = engine::Engine::Get().input();
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorld(input.pointerPosition()) : engine::Vec2{};
}

}  // namespace core
