/*
 * Answers which widgets lie under a screen point by passing the question to UISystem, for one
 * canvas tree or all.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

std::vector<GameObject*> GraphicRaycaster::Raycast(Vec2 screen) const {
    UISystem& ui = Engine::Get().System<UISystem>();
    if (const Canvas* canvas = Canvas::Of(gameObject())) return ui.Raycast(*canvas, screen);
    return ui.RaycastAll(screen);
}

}  // namespace engine
