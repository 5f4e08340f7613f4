/*
 * Works out where a widget's rect lies and whether a point is in it. ObjectCanvasMatrix chains
 * LocalCanvasStep over the parents up to the canvas. The screen conversions use that matrix or its
 * inverse, and the screen hit test then compares in the widget's own pixels.
 */
#include "engine/ui/Widget.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Widget::SetAnchoredPosition(Vec2 pixels) {
    transform().localPosition.x = pixels.x;
    transform().localPosition.y = pixels.y;
}

bool Widget::ContainsLocal(Vec2 local) const {
    const Vec2 min = rectMin();
    return local.x >= min.x && local.y >= min.y && local.x <= min.x + sizePixels.x &&
           local.y <= min.y + sizePixels.y;
}

Canvas* Widget::canvas() const {
    return Canvas::Of(gameObject());
}

Affine2D Widget::LocalCanvasStep(const GameObject& object) {
    Affine2D m = object.transform().LocalMatrix();
    if (const auto* w = object.GetComponent<Widget>(); w && w->enabled() && w->feedbackScale != 1) {
        // Multiplied on the right, so it scales about the pivot and leaves the widget's position
        // alone.
        const float s = w->feedbackScale;
        m = m * Affine2D{s, 0, 0, s, 0, 0};
    }
    return m;
}

Affine2D Widget::ObjectCanvasMatrix(const GameObject& object) {
    const Canvas* c = Canvas::Of(object);
    if (!c) return object.transform().WorldMatrix();
    const GameObject* root = &c->gameObject();
    Affine2D m;
    // Each parent goes on the left: a child at (10, 0) under a parent at (100, 0) with scale 2
    // ends at (120, 0).
    for (const GameObject* o = &object; o && o != root; o = o->parent())
        m = LocalCanvasStep(*o) * m;
    return m;
}

Affine2D Widget::CanvasMatrix() const {
    return ObjectCanvasMatrix(gameObject());
}

Vec2 Widget::ScreenPosition() const {
    return Canvas::CanvasToScreen(CanvasMatrix().Apply({0, 0}));
}

Vec2 Widget::ScreenToLocal(Vec2 screen) const {
    return CanvasMatrix().Inverse().Apply(Canvas::ScreenToCanvas(screen));
}

bool Widget::ContainsScreenPoint(Vec2 screen) const {
    return ContainsLocal(ScreenToLocal(screen));
}

}  // namespace engine
