/*
 * Orders the collected draw items for drawing and keeps the render targets they use, one per id.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/RenderTarget.h"

namespace engine {

// World items come first, then lower layers, then lower order; the stable sort keeps ties in
// insertion order. The pointers refer to the list's own items, so they must not outlive them.
std::vector<const DrawItem*> DrawList::Sorted() const {
    std::vector<const DrawItem*> out;
    out.reserve(items_.size());
    for (const auto& i : items_) out.push_back(&i);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->space != b->space) return a->space == DrawSpace::World;
        if (a->layer != b->layer) return a->layer < b->layer;
        return a->order < b->order;
    });
    return out;
}

// Shared ownership keeps the target alive while listed.
void DrawList::UseRenderTarget(std::shared_ptr<const RenderTarget> target) {
    if (!target) return;
    // A frame shows a handful of targets at most: a linear check is cheapest.
    for (const auto& t : renderTargets_)
        if (t->id() == target->id()) return;
    renderTargets_.push_back(std::move(target));
}

const RenderTarget* DrawList::FindRenderTarget(int id) const {
    for (const auto& t : renderTargets_)
        if (t->id() == id) return t.get();
    return nullptr;
}

}  // namespace engine
