#include "presentation/figures/PartDrawOrder.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace presentation {

int PartDrawOrder::GetDrawOrder() const {
    const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->sortingOrder : 0;
}

void PartDrawOrder::SetDrawOrder(int order) {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // A sprite that is itself draw-ordered is already moved by the figure: moving it here too
    // would count the change twice.
    if (dynamic_cast<engine::DrawOrdered*>(sprite)) return;
    sprite->sortingOrder = order;
}

}  // namespace presentation
