#pragma once
// Base of the drawn widgets (images, texts): a colour whose alpha is the element's own opacity.
// A graphic needs a Widget on its object and adds one when there is none.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Fadeable.h"

namespace engine {

// Where and how a graphic is drawn this frame, worked out by the interface system.
struct GraphicDrawContext {
    Affine2D toScreen;  // widget pixels -> screen pixels
    Vec2 rectMin;       // widget pixels
    Vec2 rectSize;
    float alpha = 1;      // opacity of the enclosing canvas groups
    Color tint = kWhite;  // multiplies the colour (dimmed when a button is not interactable)
    ClipRect clip;        // screen pixels
    int layer = 0;
    int order = 0;
};

class Graphic : public Component, public Fadeable {
  public:
    Color color = kWhite;

    void Awake() override;
    [[nodiscard]] float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // Adds this graphic's items to the frame.
    virtual void AddDrawItems(DrawList& frame, const GraphicDrawContext& ctx) const = 0;

  protected:
    // A screen item covering the widget-pixel rect (min, size), upright on screen.
    [[nodiscard]] static DrawItem MakeItem(const GraphicDrawContext& ctx, Vec2 min, Vec2 size);
    [[nodiscard]] Color DrawColor(const GraphicDrawContext& ctx) const;
    // Screen bounding box of a widget-pixel rect.
    [[nodiscard]] static ClipRect ScreenBounds(const Affine2D& toScreen, Vec2 min, Vec2 size);
    [[nodiscard]] static ClipRect Intersect(const ClipRect& a, const ClipRect& b);
    friend class WidgetTree;
};

}  // namespace engine
