/*
 * Registers a canvas with the interface system and fits a root canvas to the camera, so that its
 * local units are pixels. Nested canvases are not fitted, as they already inherit the root's
 * scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::Awake() {
    Engine::Get().System<UISystem>().Register(*this);
    if (!gameObject().GetComponent<GraphicRaycaster>())
        gameObject().AddComponent<GraphicRaycaster>();
    SyncToCamera();
}

bool Canvas::isRoot() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::SyncToCamera() {
    SyncToCamera(Camera::main());
}

void Canvas::SyncToCamera(const Camera* cam) {
    if (!followCamera || !isRoot()) return;
    const Vec2 centre = cam ? cam->transform().position().xy() : Vec2{};
    const float unitsPerPixel =
        cam ? cam->unitsPerPixel() : 2.0f * Camera::kDefaultSize / heightPixels();
    Transform& t = transform();
    t.localEulerAngles = {};
    t.SetPosition({centre, 0});
    // The parent's scale multiplies the local one, so it is divided out: 0.01 units per pixel
    // under a parent scaled by 2 gives 0.005. An axis with zero scale skips the division.
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    t.localScale = {parentScale.x != 0 ? unitsPerPixel / parentScale.x : unitsPerPixel,
                    parentScale.y != 0 ? unitsPerPixel / parentScale.y : unitsPerPixel, 1};
}

// The walk goes on past the first match, so the outermost canvas wins; null if there is none.
Canvas* Canvas::Of(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace engine
