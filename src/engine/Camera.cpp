/*
 * Finds the camera in use and converts between screen pixels and world units. Each camera adds
 * itself to a registry system in Awake, and main() prunes and searches that list. Both conversions
 * share unitsPerPixel(), so they undo each other as long as the camera and the view stay
 * unchanged.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/View.h"

#include <vector>

namespace engine {

namespace {

// Every camera ever made in this engine, in creation order; cameras are few and main() is asked
// for many times a frame, so it walks this list instead of the whole world.
class CameraRegistry : public EngineSystem {
  public:
    std::vector<Ref<Camera>> cameras;
};

bool Usable(Camera* c) {
    return c && c->enabled() && !c->gameObject().destroyPending() &&
           c->gameObject().activeInHierarchy();
}

}  // namespace

void Camera::Awake() {
    Engine::Get().System<CameraRegistry>().cameras.emplace_back(this);
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    auto* registry = Engine::Get().FindSystem<CameraRegistry>();
    if (!registry) return nullptr;
    auto& cameras = registry->cameras;
    // Drops the references whose camera is gone, so the list does not keep growing as scenes come
    // and go.
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    // A tagged camera wins whatever its creation order; the second loop is only the fallback.
    for (const auto& ref : cameras)
        if (Camera* c = ref.get(); Usable(c) && c->gameObject().CompareTag("MainCamera")) return c;
    for (const auto& ref : cameras)
        if (Camera* c = ref.get(); Usable(c)) return c;
    return nullptr;
}

float Camera::unitsPerPixel() const {
    return 2.0f * orthographicSize / View::heightPixels();
}

float Camera::halfWidth() const {
    // With size 5.4 and a 1920 x 1080 view this is 5.4 * 1920 / 1080 = 9.6.
    return orthographicSize * View::widthPixels() / View::heightPixels();
}

Vec2 Camera::ScreenToWorld(Vec2 s) const {
    const Vec3 p = transform().position();
    const float u = unitsPerPixel();
    const Vec2 view = View::sizePixels();
    // Screen y grows downward, hence the minus: at size 5.4 and 1920 x 1080 a pixel is 0.01 units,
    // so (960, 0) lies 5.4 above the camera's position.
    return {p.x + (s.x - view.x / 2) * u, p.y - (s.y - view.y / 2) * u};
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
    const Vec3 p = transform().position();
    const float u = unitsPerPixel();
    const Vec2 view = View::sizePixels();
    return {(w.x - p.x) / u + view.x / 2, -(w.y - p.y) / u + view.y / 2};
}

Camera& CreateMainCamera(Color background, float z) {
    GameObject& object = Engine::Get().world().CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().localPosition = {0, 0, z};
    Camera& camera = object.AddComponent<Camera>();
    camera.backgroundColor = background;
    return camera;
}

}  // namespace engine
