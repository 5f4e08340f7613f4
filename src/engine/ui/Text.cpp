/*
 * Turns the string into one draw item over the widget's rect, and adds none when the text is empty
 * or its final alpha is not above zero.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::AddDrawItems(DrawList& frame, const GraphicDrawContext& ctx) const {
    if (text.empty()) return;
    DrawItem item = MakeItem(ctx, ctx.rectMin, ctx.rectSize);
    item.kind = DrawKind::Text;
    item.text = text;
    item.fontPixels = fontPixels;
    item.align = align;
    item.color = DrawColor(ctx);
    if (item.color.a <= 0) return;
    frame.Add(std::move(item));
}

}  // namespace engine
