/*
 * Holds the arithmetic that drawn widgets share: a widget-pixel rect becomes a screen item,
 * colours multiply, and clip rects are measured and intersected. MakeItem leaves the item's kind
 * and colour for the caller to set.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

void Graphic::Awake() {
    if (!gameObject().GetComponent<Widget>()) gameObject().AddComponent<Widget>();
}

DrawItem Graphic::MakeItem(const GraphicDrawContext& ctx, Vec2 min, Vec2 size) {
    DrawItem item;
    item.space = DrawSpace::Screen;
    item.layer = ctx.layer;
    item.order = ctx.order;
    // The transform is anchored at the rect's centre: min (10, 20) with size (100, 40) gives (60,
    // 40).
    const Vec2 centre = min + size * 0.5f;
    // Widget pixels are y up; screen items are y down with the picture's top at the unit
    // square's -y edge, so the unit square is flipped once more to stand upright.
    item.transform =
        ctx.toScreen * Affine2D{1, 0, 0, 1, centre.x, centre.y} * Affine2D{1, 0, 0, -1, 0, 0};
    item.size = size;
    item.clip = ctx.clip;
    return item;
}

Color Graphic::DrawColor(const GraphicDrawContext& ctx) const {
    // Alphas multiply, so 0.5 inside a group at 0.5 draws at 0.25 under an opaque tint; only the
    // alpha is clamped.
    return {color.r * ctx.tint.r, color.g * ctx.tint.g, color.b * ctx.tint.b,
            Clamp01(color.a * ctx.tint.a * ctx.alpha)};
}

ClipRect Graphic::ScreenBounds(const Affine2D& toScreen, Vec2 min, Vec2 size) {
    // All four corners are mapped because under rotation any of them may be an extreme.
    const Vec2 corners[4] = {toScreen.Apply(min), toScreen.Apply({min.x + size.x, min.y}),
                             toScreen.Apply({min.x, min.y + size.y}), toScreen.Apply(min + size)};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {true, x0, y0, x1 - x0, y1 - y0};
}

ClipRect Graphic::Intersect(const ClipRect& a, const ClipRect& b) {
    if (!a.enabled) return b;
    if (!b.enabled) return a;
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not meet give a zero width or height but stay enabled, which means an empty
    // clip and not an absent one.
    return {true, x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
