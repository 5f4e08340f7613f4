/*
 * Sets a decoration's draw order through its drag and decides which place it fits. Dragging takes
 * the next order from the counter shared through SuShiManager, claiming a place drops it to a
 * fixed order, and landing reports to the manager's count.
 */
#include "stations/sushi/plating/SuShiDecorationAttribute.h"

#include <string>

#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/plating/SuShiManager.h"

namespace stations {

void SuShiDecorationAttribute::SetDrawOrder(int order) {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = order;
}

// Names are compared, not objects; once the place is gone nothing is accepted.
bool SuShiDecorationAttribute::Accepts(const engine::Collider2D& other) const {
    const engine::GameObject* mark = collider.get();
    return mark && other.gameObject().name() == mark->name();
}

void SuShiDecorationAttribute::OnDragged() {
    if (SuShiManager* manager = SuShiManager::Instance()) {
        // The counter starts at 4, so the first call gives 5, already above both placed orders.
        const int order = manager->orderInLayer + 1;
        SetDrawOrder(order);
        manager->orderInLayer = order;
        engine::Log(std::to_string(order));
    }
}

void SuShiDecorationAttribute::OnClaimed() {
    SetDrawOrder(gameObject().name() == kLemonName ? kPlacedLemonOrder : kPlacedOrder);
}

void SuShiDecorationAttribute::OnLanded() {
    if (SuShiManager* manager = SuShiManager::Instance()) manager->FinishedFlower();
    presentation::AudioManager::Instance().PlayEffect("Click");
}

}  // namespace stations
