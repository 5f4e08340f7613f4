/*
 * Turns the primary pointer into widget events and the widget trees into draw items. Both paths
 * start from SortedCanvases and a WidgetTree walk: Draw takes the visits in order and RaycastAll
 * takes them backwards, so the widget visited last is the first hit. PreUpdate carries one press
 * at a time through BeginPress, MovePress and then EndPress or CancelPress, with press_ holding
 * the state between frames. Its objects are kept by handle, because a handler may destroy them
 * while the press is still running.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.6f};

// Calls `f` on every enabled component of `object` implementing I, in component order. The
// calls may deactivate or destroy the object; later handlers then get nothing.
template <class I, class F>
void Deliver(GameObject* object, F&& f) {
    if (!object) return;
    const ObjectHandle handle(object);
    // A copy of the list, so a handler that adds or removes components does not upset this loop.
    const auto components = object->components();
    for (const auto& c : components) {
        if (!handle.alive() || object->destroyPending()) return;
        if (!c->isActiveAndEnabled()) continue;
        if (auto* i = dynamic_cast<I*>(c.get())) f(*i);
    }
}

template <class I>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The nearest object at or above `hit`, up to its canvas object, with a handler of kind I.
template <class I>
GameObject* NearestWith(GameObject* hit) {
    const Canvas* canvas = hit ? Canvas::Of(*hit) : nullptr;
    // Canvas::Of gives the outermost canvas, so the walk passes through nested ones and still
    // tests the canvas object itself before it breaks. Without a canvas, stop is null and the walk
    // runs to the top of the tree.
    const GameObject* stop = canvas ? &canvas->gameObject() : nullptr;
    for (GameObject* o = hit; o; o = o->parent()) {
        if (HasHandler<I>(*o)) return o;
        if (o == stop) break;
    }
    return nullptr;
}

bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

void UISystem::Register(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

std::vector<Canvas*> UISystem::SortedCanvases() {
    // There is no unregister call: references to destroyed canvases are dropped here, before the
    // loop below dereferences them.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (const auto& c : canvases_)
        if (c->isRoot()) out.push_back(c.get());
    // Stable, so canvases of equal order keep the order in which they registered.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

std::vector<GameObject*> UISystem::RaycastAll(Vec2 screen) {
    std::vector<WidgetVisit> visits;
    WidgetTree::Collect(SortedCanvases(), visits);
    std::vector<GameObject*> hits;
    for (auto it = visits.rbegin(); it != visits.rend(); ++it)
        if (WidgetTree::Hits(*it, screen)) hits.push_back(it->object);
    return hits;
}

std::vector<GameObject*> UISystem::Raycast(const Canvas& canvas, Vec2 screen) {
    std::vector<GameObject*> hits;
    const Canvas* root = Canvas::Of(canvas.gameObject());
    for (GameObject* hit : RaycastAll(screen))
        if (Canvas::Of(*hit) == root) hits.push_back(hit);
    return hits;
}

bool UISystem::IsPointerOverWidget(Vec2 screen) {
    return !RaycastAll(screen).empty();
}

PointerEventData UISystem::MakeData(const Pointer& p) const {
    PointerEventData e;
    e.x = p.screen.x;
    e.y = p.screen.y;
    e.pointerId = p.id;
    e.pressX = press_.start.x;
    e.pressY = press_.start.y;
    // Measured from the last handled position, so the event must be built before press_.last is
    // updated. Moving from (100, 200) to (103, 196) gives (3, -4), which is up the screen.
    e.deltaX = p.screen.x - press_.last.x;
    e.deltaY = p.screen.y - press_.last.y;
    return e;
}

bool UISystem::PointerInsideTarget(Vec2 screen, const GameObject* target) {
    if (!target) return false;
    const auto hits = RaycastAll(screen);
    // Only the topmost hit counts: a child label over the target keeps the pointer inside, while a
    // covering widget from another branch puts it outside.
    return !hits.empty() && IsSelfOrAncestor(target, hits.front());
}

void UISystem::PreUpdate() {
    const auto canvases = SortedCanvases();
    if (!canvases.empty()) {
        const Camera* camera = Camera::main();
        for (Canvas* c : canvases) c->SyncToCamera(camera);
    }
    Input& input = Engine::Get().input();
    const Pointer* p = input.primary();
    // Comes before the start of a new press, so a press whose pointer vanished or was replaced is
    // closed first and the new pointer can begin in the same frame.
    if (press_.active && (!p || p->id != press_.pointerId || p->cancelled)) CancelPress();
    if (p && p->cancelled) {
        // The rest of a cancelled touch belongs to nobody.
    } else if (p && p->began && !press_.active) {
        BeginPress(*p, input);
        // A tap may begin and end within one frame; the flag is still false here when BeginPress
        // hit nothing.
        if (press_.active && p->ended) EndPress(*p);
    } else if (p && press_.active) {
        input.ConsumeByWidget();
        // Movement goes first, so a release that also crosses the drag threshold counts as a drag
        // and gives no click.
        MovePress(*p);
        if (p->ended) EndPress(*p);
    }
    if (GameObject* selected = selected_.get())
        if (selected->activeInHierarchy())
            Deliver<PointerHandler>(selected, [](PointerHandler& h) { h.OnUpdateSelected(); });
}

void UISystem::BeginPress(const Pointer& p, Input& input) {
    const auto hits = RaycastAll(p.screen);
    if (hits.empty()) {
        selected_ = {};
        return;
    }
    input.ConsumeByWidget();
    press_ = Press{};
    // Active even when neither handler is found below, so a plain picture still keeps the touch
    // from the scene.
    press_.active = true;
    press_.pointerId = p.id;
    press_.start = press_.last = p.screen;
    press_.target = NearestWith<PointerHandler>(hits.front());
    press_.dragTarget = NearestWith<DragHandler>(hits.front());
    press_.inside = true;
    const PointerEventData e = MakeData(p);
    GameObject* target = press_.target.get();
    Deliver<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerEnter(e); });
    Deliver<PointerHandler>(press_.target.get(), [&](PointerHandler& h) { h.OnPointerDown(e); });
    if (target && selected_.get() != target) {
        selected_ = target;
        Deliver<PointerHandler>(target, [](PointerHandler& h) { h.OnSelect(); });
    }
    Deliver<DragHandler>(press_.dragTarget.get(),
                         [&](DragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void UISystem::MovePress(const Pointer& p) {
    if (p.screen == press_.last) return;
    const PointerEventData e = MakeData(p);
    if (GameObject* drag = press_.dragTarget.get()) {
        // Distance is taken from the start of the press: (100, 100) to (106, 108) is exactly 10
        // and begins a drag. OnDrag follows with the same event, whose delta covers only the
        // latest movement. Without a drag target, dragging stays false and a press that wandered
        // can still click.
        if (!press_.dragging &&
            Vec2::Distance(p.screen, press_.start) >= DragHandler::kDragThresholdPixels) {
            press_.dragging = true;
            Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(e); });
        }
        if (press_.dragging)
            Deliver<DragHandler>(press_.dragTarget.get(), [&](DragHandler& h) { h.OnDrag(e); });
    }
    press_.last = p.screen;
    const bool inside = PointerInsideTarget(p.screen, press_.target.get());
    if (inside != press_.inside) {
        press_.inside = inside;
        Deliver<PointerHandler>(press_.target.get(), [&](PointerHandler& h) {
            if (inside)
                h.OnPointerEnter(e);
            else
                h.OnPointerExit(e);
        });
    }
}

void UISystem::EndPress(const Pointer& p) {
    const Press press = press_;
    // Cleared before the handlers run, so pressActive() is already false for them and a
    // CancelPress made from one sends nothing more.
    press_ = Press{};
    PointerEventData e;
    e.x = p.screen.x;
    e.y = p.screen.y;
    e.pointerId = p.id;
    e.pressX = press.start.x;
    e.pressY = press.start.y;
    GameObject* target = press.target.get();
    // Decided before Up is sent, so a handler that moves the widget does not change whether the
    // click follows.
    const bool inside = target && PointerInsideTarget(p.screen, target);
    Deliver<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (inside && !press.dragging)
        Deliver<PointerHandler>(press.target.get(),
                                [&](PointerHandler& h) { h.OnPointerClick(e); });
    if (inside)
        Deliver<PointerHandler>(press.target.get(), [&](PointerHandler& h) { h.OnPointerExit(e); });
    if (press.dragging)
        Deliver<DragHandler>(press.dragTarget.get(), [&](DragHandler& h) { h.OnEndDrag(e); });
}

void UISystem::CancelPress() {
    const Press press = press_;
    press_ = Press{};
    PointerEventData e;
    // The pointer may be gone by now, so the event carries the last known position.
    e.x = press.last.x;
    e.y = press.last.y;
    e.pointerId = press.pointerId;
    if (press.inside)
        Deliver<PointerHandler>(press.target.get(), [&](PointerHandler& h) { h.OnPointerExit(e); });
    if (press.dragging)
        Deliver<DragHandler>(press.dragTarget.get(), [&](DragHandler& h) { h.OnEndDrag(e); });
}

void UISystem::SceneReplaced() {
    // No Exit or EndDrag is sent. canvases_ is left alone, since SortedCanvases drops the dead
    // entries.
    press_ = Press{};
    selected_ = {};
}

void UISystem::Draw(DrawList& frame) {
    WidgetTree::Collect(SortedCanvases(), visits_);
    const Affine2D toScreen = WidgetTree::CanvasToScreen();
    int order = 0;  // one running order: canvases of equal sorting order never interleave
    for (const WidgetVisit& v : visits_) {
        if (!v.widget) continue;
        const auto graphics = v.object->GetComponents<Graphic>();
        if (graphics.empty()) continue;
        GraphicDrawContext ctx;
        ctx.toScreen = toScreen * v.toCanvas;
        ctx.rectMin = v.widget->rectMin();
        ctx.rectSize = v.widget->sizePixels;
        ctx.alpha = v.alpha;
        ctx.clip = v.clip;
        ctx.layer = v.canvas->sortingOrder;
        if (const auto* s = v.object->GetComponent<Selectable>();
            s && s->enabled() && s->dimWhenDisabled && !s->IsInteractable())
            ctx.tint = kDisabledTint;
        for (const Graphic* g : graphics) {
            if (!g->enabled()) continue;
            // Graphics on one object share the context and differ only in this number; a disabled
            // one uses none up.
            ctx.order = order++;
            g->AddDrawItems(frame, ctx);
        }
    }
}

}  // namespace engine
