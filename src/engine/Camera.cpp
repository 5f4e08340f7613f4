#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    World& world = Engine::Get().world();
    for (Camera* c : world.FindAllOfType<Camera>())
        if (c->enabled() && c->gameObject().CompareTag("MainCamera")) return c;
    for (Camera* c : world.FindAllOfType<Camera>())
        if (c->enabled()) return c;
    return nullptr;
}

float Camera::unitsPerPixel() const { return 2.0f * orthographicSize / Input::kDesignHeight; }

float Camera::halfWidth() const { return orthographicSize * Input::kDesignWidth / Input::kDesignHeight; }

Vec2 Camera::ScreenToWorld(Vec2 s) const {
    const Vec3 p = transform().position();
    const float u = unitsPerPixel();
    return {p.x + (s.x - Input::kDesignWidth / 2) * u, p.y - (s.y - Input::kDesignHeight / 2) * u};
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
    const Vec3 p = transform().position();
    const float u = unitsPerPixel();
    return {(w.x - p.x) / u + Input::kDesignWidth / 2, -(w.y - p.y) / u + Input::kDesignHeight / 2};
}

}  // namespace engine
