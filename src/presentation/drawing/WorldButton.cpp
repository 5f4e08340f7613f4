/*
 * Turns a press and release on an object into a click, with pressed_ guarding the pair so that the
 * resting scale is saved once and restored once.
 */
#include "presentation/drawing/WorldButton.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace presentation {

void WorldButton::OnMouseDown() {
    if (pressed_) return;
    pressed_ = true;
    restScale_ = transform().localScale;
    transform().localScale = restScale_ * pressedScale;
}

void WorldButton::Release() {
    if (!pressed_) return;
    pressed_ = false;
    transform().localScale = restScale_;
}

void WorldButton::OnMouseUp() {
    if (!pressed_) return;
    // Done before onClick runs, so a listener that disables this object finds nothing left to
    // release.
    Release();
    const engine::Camera* camera = engine::Camera::main();
    auto* collider = gameObject().GetComponent<engine::Collider2D>();
    if (!camera || !collider || !interactable) return;
    const engine::Vec2 world =
        camera->ScreenToWorld(engine::Engine::Get().input().pointerPosition());
    if (collider->OverlapPoint(world)) onClick.Invoke();
}

}  // namespace presentation
