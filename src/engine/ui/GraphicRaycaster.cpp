/*
 * Answers hit tests through the interface system, narrowed to the outermost canvas around this
 * object when there is one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

std::vector<GameObject*> GraphicRaycaster::Raycast(Vec2 screen) const {
    UiSystem& ui = Engine::Get().System<UiSystem>();
    if (const Canvas* canvas = Canvas::Of(gameObject())) return ui.Raycast(*canvas, screen);
    return ui.RaycastAll(screen);
}

}  // namespace engine
