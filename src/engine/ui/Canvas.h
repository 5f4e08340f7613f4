#pragma once
// The root of a widget tree, drawn above the scene in screen space. Canvas space is the
// design view (View.h) in logical pixels with the origin at its centre and y up, like the
// world; objects under a canvas have their local position in canvas pixels (see Widget.h).
// Several canvases stack by sortingOrder (higher on top; equal orders by creation).
//
// The canvas object's own transform belongs to the canvas: it is kept on the main camera's
// view, scaled to world units per pixel, so that transform().position() of a widget is the
// world point under it (a tutorial finger placed on a button's position lands on the button).
// A canvas under another canvas draws as part of the outer one.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/View.h"

namespace engine {

class Camera;

class Canvas : public Component {
  public:
    // The design view now: 1920 x 1080, or 1080 x 1920 in a portrait scene.
    [[nodiscard]] static float widthPixels() { return View::widthPixels(); }
    [[nodiscard]] static float heightPixels() { return View::heightPixels(); }

    int sortingOrder = 0;
    // Keep the canvas object on the camera's view (see above); off leaves its transform alone.
    bool followCamera = true;

    // Registers with the interface system and adds a GraphicRaycaster when there is none.
    void Awake() override;
    void Start() override { SyncToCamera(); }

    // True when no enclosing object carries a canvas: this canvas draws its own tree.
    [[nodiscard]] bool isRoot() const;
    // Puts the canvas object on the main camera's view (called every frame by the system).
    void SyncToCamera();
    void SyncToCamera(const Camera* camera);

    // Screen pixels (origin top left, y down) <-> canvas pixels (origin centre, y up).
    [[nodiscard]] static Vec2 ScreenToCanvas(Vec2 screen) {
        return {screen.x - widthPixels() / 2, heightPixels() / 2 - screen.y};
    }
    [[nodiscard]] static Vec2 CanvasToScreen(Vec2 canvas) {
        return {canvas.x + widthPixels() / 2, heightPixels() / 2 - canvas.y};
    }
    // The outermost canvas at or above `object`; null when it is not under a canvas.
    [[nodiscard]] static Canvas* Of(const GameObject& object);
};

}  // namespace engine
