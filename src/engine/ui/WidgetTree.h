#pragma once
// One walk over the widget trees of the active canvases, lowest sorting order first, each tree
// parent before child: what the interface system draws and hit-tests. Inactive objects and
// their children are left out.
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/View.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class GameObject;
class Widget;

struct WidgetVisit {
    GameObject* object = nullptr;
    Widget* widget = nullptr;  // null for plain grouping objects
    Canvas* canvas = nullptr;
    Affine2D toCanvas;  // object pixels -> canvas pixels
    float alpha = 1;    // product of the canvas-group alphas down to here
    ClipRect clip;      // screen pixels, from enclosing scroll views
    bool blocksRaycasts = true;
};

class WidgetTree {
  public:
    // `canvases` in drawing order.
    static void Collect(const std::vector<Canvas*>& canvases, std::vector<WidgetVisit>& out);
    // Whether a visit takes a press at `screen` (enabled widget with a graphic, under the point,
    // inside its clip, not in a group that lets presses through).
    [[nodiscard]] static bool Hits(const WidgetVisit& visit, Vec2 screen);
    // Canvas pixels -> screen pixels.
    [[nodiscard]] static Affine2D CanvasToScreen() {
        return {1, 0, 0, -1, View::widthPixels() / 2, View::heightPixels() / 2};
    }

  private:
    static void Visit(GameObject& object, Canvas& canvas, const WidgetVisit& parent, bool isRoot,
                      std::vector<WidgetVisit>& out);
};

}  // namespace engine
