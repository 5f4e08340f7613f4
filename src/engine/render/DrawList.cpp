#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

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

}  // namespace engine
