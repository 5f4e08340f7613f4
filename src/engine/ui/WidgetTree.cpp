/*
 * Flattens the object trees of the canvases into a list of visits, parent before child, that
 * serves both drawing and hit testing. Each visit starts as a copy of its parent's, so matrix,
 * alpha, clip and raycast blocking build up on the way down, and Hits can then judge one visit
 * without walking the tree again.
 */
#include "engine/ui/WidgetTree.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {

void WidgetTree::Collect(const std::vector<Canvas*>& canvases, std::vector<WidgetVisit>& out) {
    out.clear();
    for (Canvas* canvas : canvases) {
        GameObject& root = canvas->gameObject();
        if (!canvas->isActiveAndEnabled() || root.destroyPending()) continue;
        Visit(root, *canvas, WidgetVisit{}, true, out);
    }
}

void WidgetTree::Visit(GameObject& object, Canvas& canvas, const WidgetVisit& parent, bool isRoot,
                       std::vector<WidgetVisit>& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeSelf() || object.destroyPending()) return;
    WidgetVisit v = parent;
    v.object = &object;
    v.canvas = &canvas;
    // The canvas object is the origin of canvas space; its own transform maps to the world.
    if (!isRoot) v.toCanvas = parent.toCanvas * Widget::LocalCanvasStep(object);
    auto* widget = object.GetComponent<Widget>();
    v.widget = widget && widget->enabled() ? widget : nullptr;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Alphas multiply through nested groups: 0.5 inside 0.5 gives 0.25. Raycast blocking can
        // only be switched off on the way down, so an inner group cannot restore it.
        v.alpha *= Clamp01(g->alpha);
        if (!g->blocksRaycasts) v.blocksRaycasts = false;
    }
    out.push_back(v);

    // The clip goes into the children's base only; the scroll view's own graphics keep the clip
    // they inherited. Nested views intersect, so a child shows only where all of them overlap.
    WidgetVisit childBase = v;
    if (auto* scroll = object.GetComponent<ScrollView>();
        scroll && scroll->enabled() && scroll->clipContent && v.widget) {
        const ClipRect view = Graphic::ScreenBounds(CanvasToScreen() * v.toCanvas,
                                                    v.widget->rectMin(), v.widget->sizePixels);
        childBase.clip = Graphic::Intersect(v.clip, view);
    }
    // Handlers may reparent objects later in the frame; walk a copy of the child list.
    const auto children = object.children();
    for (GameObject* child : children) Visit(*child, canvas, childBase, false, out);
}

bool WidgetTree::Hits(const WidgetVisit& v, Vec2 screen) {
    if (!v.widget || !v.widget->raycastTarget || !v.blocksRaycasts) return false;
    bool hasGraphic = false;
    for (const Graphic* g : v.object->GetComponents<Graphic>())
        if (g->enabled()) hasGraphic = true;
    if (!hasGraphic) return false;
    // The clip is in screen pixels, so it is compared before the point is converted. Content
    // scrolled out of view therefore takes no presses.
    if (v.clip.enabled && (screen.x < v.clip.x || screen.y < v.clip.y ||
                           screen.x > v.clip.x + v.clip.w || screen.y > v.clip.y + v.clip.h))
        return false;
    // A widget scaled to nothing (about to pop in) covers no point.
    const Affine2D& m = v.toCanvas;
    // The matrix is inverted below, which needs a determinant that is not zero. A scale of 0.00001
    // on both axes gives about 1e-10 and is rejected.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;
    const Vec2 local = m.Inverse().Apply(Canvas::ScreenToCanvas(screen));
    return v.widget->ContainsLocal(local);
}

}  // namespace engine
