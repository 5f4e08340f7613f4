#pragma once
// A picture on a scene object: a colour emoji glyph, a plain shape, a text or a render
// target, centred on the object and drawn through its world matrix (negative scale mirrors
// it). Disabling the component or deactivating the object hides it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Fadeable.h"

namespace engine {

class RenderTarget;

class SpriteRenderer : public Renderer, public Fadeable {
  public:
    enum class Kind { Glyph, Shape, Text, RenderTarget };

    Kind kind = Kind::Shape;
    std::string glyph;  // Kind::Glyph: one emoji (or character)
    std::string text;   // Kind::Text: UTF-8, '\n' breaks lines
    ShapeKind shape = ShapeKind::Rect;
    Vec2 size{1, 1};       // world units of the box the picture fills
    Color color = kWhite;  // multiplies the picture; alpha fades it
    bool flipX = false;
    bool flipY = false;
    float cornerRadius = 0.2f;  // RoundedRect: fraction of the smaller side
    std::vector<Vec2> points;   // Polygon: object-local points, scaled by `size`
    float textHeight = 0.5f;    // Kind::Text: world units
    int align = 0;              // Kind::Text: -1 left, 0 centre, 1 right edge of the box
    std::shared_ptr<RenderTarget> renderTarget;  // Kind::RenderTarget
    // A world rectangle (x/y its lower-left corner) outside which nothing of the picture is
    // drawn: a thing sliding under a cover, a sheet being rolled up. Off by default.
    ClipRect clip;

    void SetAlpha(float alpha) override { color.a = alpha; }
    [[nodiscard]] float GetAlpha() const override { return color.a; }
    [[nodiscard]] float alpha() const { return color.a; }
    void SetGlyph(std::string value) {
        kind = Kind::Glyph;
        glyph = std::move(value);
    }
    void SetText(std::string value) {
        kind = Kind::Text;
        text = std::move(value);
    }
    void SetShape(ShapeKind value) {
        kind = Kind::Shape;
        shape = value;
    }
    void SetRenderTarget(std::shared_ptr<RenderTarget> target) {
        kind = Kind::RenderTarget;
        renderTarget = std::move(target);
    }

    // The item this sprite draws this frame (world space).
    [[nodiscard]] DrawItem MakeDrawItem() const;
    void Submit(DrawList& frame) const override;
};

}  // namespace engine
