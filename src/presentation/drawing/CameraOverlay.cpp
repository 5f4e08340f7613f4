/*
 * Copies the main camera's x and y and scales by its orthographic size over kDefaultSize; without
 * a main camera the object stays as it was.
 */
#include "presentation/drawing/CameraOverlay.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace presentation {

void CameraOverlay::Follow() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 c = camera->transform().position();
    const float zoom = camera->orthographicSize / engine::Camera::kDefaultSize;
    transform().SetPosition({c.x, c.y, depth});
    transform().localScale = {zoom, zoom, 1};
}

}  // namespace presentation
