/*
 * Decides which place a decoration fits and which draw order it has while dragged and once placed,
 * then reports its landing to the plating manager.
 */
#include "stations/sushi/plating/SushiDecorationAttribute.h"

#include <string>

#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/plating/PlatingManager.h"

namespace stations::plating {

void SushiDecorationAttribute::SetDrawOrder(int order) {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = order;
}

bool SushiDecorationAttribute::Accepts(const engine::Collider2D& other) const {
    // Names are compared, not objects; with no mark set, no place is accepted.
    const engine::GameObject* mark = collider.get();
    return mark && other.gameObject().name() == mark->name();
}

void SushiDecorationAttribute::OnDragged() {
    if (PlatingManager* manager = PlatingManager::Instance()) {
        // The counter is shared through the manager, so a later drag gets a higher order: 5
        // becomes 6, then 7.
        const int order = manager->orderInLayer + 1;
        SetDrawOrder(order);
        manager->orderInLayer = order;
        engine::Log(std::to_string(order));
    }
}

void SushiDecorationAttribute::OnClaimed() {
    // Replaces the drag order with a fixed one, so the lemon (3) lies under the other (4)
    // whichever was placed first.
    SetDrawOrder(gameObject().name() == kLemonName ? kPlacedLemonOrder : kPlacedOrder);
}

void SushiDecorationAttribute::OnLanded() {
    if (PlatingManager* manager = PlatingManager::Instance()) manager->FinishedFlower();
    presentation::AudioManager::Instance().PlayEffect("Click");
}

}  // namespace stations::plating
