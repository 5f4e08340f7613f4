#include "engine/ui/Image.h"

namespace engine {

void Image::AddDrawItems(DrawList& frame, const GraphicDrawContext& ctx) const {
    const float fill = Clamp01(fillAmount);
    if (fill <= 0 || ctx.rectSize.x <= 0 || ctx.rectSize.y <= 0) return;
    const Vec2 fillSize{ctx.rectSize.x * fill, ctx.rectSize.y};
    DrawItem item;
    if (glyph.empty()) {
        // A shape is simply drawn narrower, keeping its rounded ends.
        item = MakeItem(ctx, ctx.rectMin, fillSize);
        item.kind = DrawKind::Shape;
        item.shape = shape;
        item.cornerRadius = cornerRadius;
    } else {
        // A glyph keeps its proportions and is cut off on the right.
        item = MakeItem(ctx, ctx.rectMin, ctx.rectSize);
        item.kind = DrawKind::Glyph;
        item.text = glyph;
        if (fill < 1)
            item.clip = Intersect(ctx.clip, ScreenBounds(ctx.toScreen, ctx.rectMin, fillSize));
    }
    item.color = DrawColor(ctx);
    if (item.color.a <= 0) return;
    frame.Add(std::move(item));
}

}  // namespace engine
