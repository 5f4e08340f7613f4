#pragma once
// The rectangle of an interface element. For an object under a Canvas the Transform is read in
// canvas pixels: localPosition is the position of this widget's pivot relative to its parent's
// pivot (for the default centre pivot: relative to the parent's centre), y up; localScale and
// the rotation about z act as for sprites. So move, scale, rotate and fade tweens work the same
// for widgets and sprites; local moves of widgets are in pixels.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class Canvas;

class Widget : public Component {
  public:
    Vec2 sizePixels{100, 100};
    // The point of the rect at localPosition, as a fraction of its size: (0, 0) bottom left,
    // (0.5, 0.5) centre, (1, 1) top right.
    Vec2 pivot{0.5f, 0.5f};
    // Takes presses when its object also has a graphic (image or text). An invisible hit area
    // is an Image with alpha 0.
    bool raycastTarget = true;
    // Visual scale of this widget and its children on top of the transform (a pressed button's
    // feedback), so that it never fights a scale tween.
    float feedbackScale = 1;

    void SetAnchoredPosition(Vec2 pixels);
    // The rect in the widget's own pixels (its pivot at the origin).
    [[nodiscard]] Vec2 rectMin() const {
        return {-pivot.x * sizePixels.x, -pivot.y * sizePixels.y};
    }
    [[nodiscard]] Vec2 rectCentre() const { return rectMin() + sizePixels * 0.5f; }
    [[nodiscard]] bool ContainsLocal(Vec2 local) const;

    [[nodiscard]] Canvas* canvas() const;
    // Widget pixels -> canvas pixels (through every parent up to the canvas).
    [[nodiscard]] Affine2D CanvasMatrix() const;
    // The pivot in screen pixels of the design view.
    [[nodiscard]] Vec2 ScreenPosition() const;
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screen) const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screen) const;

    // Local -> canvas matrix of any object under a canvas (identity for the canvas object).
    [[nodiscard]] static Affine2D ObjectCanvasMatrix(const GameObject& object);
    // The object's own step of that matrix: its transform and its widget's feedback scale.
    [[nodiscard]] static Affine2D LocalCanvasStep(const GameObject& object);
};

}  // namespace engine
