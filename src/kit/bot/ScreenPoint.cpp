/*
 * Finds the screen point at which to touch an object. TouchPoint prefers a widget on a canvas,
 * then the middle of a collider, then the object's position. The last two go through the main
 * camera and yield nothing without one.
 */
#include "kit/bot/ScreenPoint.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace bot {

namespace {

// The middle of the collider's shape in world units, when that middle is inside the shape.
std::optional<engine::Vec2> ColliderCentre(const engine::GameObject& object) {
    auto* area = object.GetComponent<engine::Collider2D>();
    // A disabled collider is passed over, leaving the object's position as the touch point.
    if (!area || !area->enabled()) return std::nullopt;
    engine::ColliderGeometry shape;
    area->GetGeometry(shape);
    engine::Vec2 local = shape.center;
    if (!shape.circle) {
        if (shape.outline.empty()) return std::nullopt;
        engine::Vec2 lo = shape.outline.front(), hi = lo;
        for (engine::Vec2 p : shape.outline) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The middle of the bounding box, not the average of the corners: an outline spanning x 0
        // to 4 and y 0 to 2 gives (2, 1), however its points are spread.
        local = (lo + hi) * 0.5f;
    }
    const engine::Vec2 world = object.transform().TransformPoint(local);
    // An L-shaped outline can have its middle outside itself, where a touch would miss.
    if (!area->OverlapPoint(world)) return std::nullopt;
    return world;
}

}  // namespace

std::optional<engine::Vec2> WorldToScreen(engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(world);
}

std::optional<engine::Vec2> ScreenToWorld(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorld(screen);
}

std::optional<engine::Vec2> TouchPoint(const engine::GameObject& object) {
    if (const auto* widget = object.GetComponent<engine::Widget>(); widget && widget->canvas())
        return engine::Canvas::CanvasToScreen(widget->CanvasMatrix().Apply(widget->rectCentre()));
    if (auto centre = ColliderCentre(object)) return WorldToScreen(*centre);
    return WorldToScreen(object.transform().position().xy());
}

bool OnScreen(engine::Vec2 s, float margin) {
    const engine::Vec2 view = engine::View::sizePixels();
    // Both limits are inclusive: a view 1000 pixels wide with a margin of 40 accepts x from 40 to
    // 960.
    return s.x >= margin && s.y >= margin && s.x <= view.x - margin && s.y <= view.y - margin;
}

}  // namespace bot
