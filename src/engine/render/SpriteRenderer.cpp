/*
 * Turns the sprite's fields into one DrawItem. Submit first drops sprites with nothing to show,
 * then adds the item that MakeDrawItem builds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/RenderTarget.h"

namespace engine {

DrawItem SpriteRenderer::MakeDrawItem() const {
    DrawItem item;
    item.space = DrawSpace::World;
    item.layer = sortingLayer;
    item.order = sortingOrder;
    const Affine2D flip{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    // The flip is the right-hand factor, so it acts before the object's matrix and mirrors the
    // picture about its own centre.
    item.transform = transform().WorldMatrix() * flip;
    item.size = size;
    item.color = color;
    item.clip = clip;
    switch (kind) {
        case Kind::Glyph:
            item.kind = DrawKind::Glyph;
            item.text = glyph;
            break;
        case Kind::Text:
            item.kind = DrawKind::Text;
            item.text = text;
            // World text is measured in hundredths of a unit: a textHeight of 0.5 becomes 50.
            item.fontPixels = textHeight * 100.0f;
            item.align = align;
            break;
        case Kind::Shape:
            item.kind = DrawKind::Shape;
            item.shape = shape;
            item.cornerRadius = cornerRadius;
            if (shape == ShapeKind::Polygon) item.points = points;
            break;
        case Kind::RenderTarget:
            item.kind = DrawKind::RenderTarget;
            item.renderTarget = renderTarget ? renderTarget->id() : -1;
            break;
    }
    return item;
}

void SpriteRenderer::Submit(DrawList& frame) const {
    if (color.a <= 0.0f) return;
    if (kind == Kind::Glyph && glyph.empty()) return;
    if (kind == Kind::Text && text.empty()) return;
    if (kind == Kind::RenderTarget) {
        if (!renderTarget) return;
        // The item carries just an id, so the frame needs the target itself for FindRenderTarget
        // to resolve it.
        frame.UseRenderTarget(renderTarget);
    }
    frame.Add(MakeDrawItem());
}

}  // namespace engine
