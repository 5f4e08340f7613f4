/*
 * Passes draw order calls on to the SpriteRenderer of the same object and keeps no copy. Without a
 * sprite, reading gives 0 and setting does nothing.
 */
#include "stations/sushi/pinching/SpriteDrawOrder.h"

namespace stations {

int SpriteDrawOrder::GetDrawOrder() const {
    const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->sortingOrder : 0;
}

void SpriteDrawOrder::SetDrawOrder(int order) {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = order;
}

void SpriteDrawOrder::Attach(engine::SpriteRenderer& sprite) {
    // Two adapters of one sprite would move it twice.
    if constexpr (!std::is_base_of_v<engine::DrawOrdered, engine::SpriteRenderer>) {
        // Looks for an adapter first, so attaching the same sprite again adds nothing.
        if (!sprite.gameObject().GetComponent<SpriteDrawOrder>())
            sprite.gameObject().AddComponent<SpriteDrawOrder>();
    }
}

}  // namespace stations
