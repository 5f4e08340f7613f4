/*
 * Grows one world box around the corner points of each visible sprite's draw item, after scaling
 * them by the item's size and applying its transform.
 */
#include "presentation/drawing/PictureBounds.h"

#include <algorithm>
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace presentation::drawing {

void WorldBox::Add(engine::Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

std::optional<WorldBox> PictureBounds(const engine::GameObject& root) {
    std::optional<WorldBox> box;
    for (const engine::SpriteRenderer* sprite :
         root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!sprite->isActiveAndEnabled() || sprite->color.a <= 0) continue;
        const engine::DrawItem item = sprite->MakeDrawItem();
        std::vector<engine::Vec2> corners;
        // A polygon is measured by its own points, which gives a tighter box than its size would;
        // everything else uses the four corners of the unit box.
        if (item.kind == engine::DrawKind::Shape && item.shape == engine::ShapeKind::Polygon &&
            !item.points.empty())
            corners = item.points;
        else
            corners = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (engine::Vec2 c : corners) {
            const engine::Vec2 p = item.transform.Apply({c.x * item.size.x, c.y * item.size.y});
            // The first point starts the box, so the world origin is not pulled in by a zero
            // default.
            if (!box)
                box = WorldBox{p, p};
            else
                box->Add(p);
        }
    }
    return box;
}

}  // namespace presentation::drawing
