/*
 * Passes a spreading point met by the brush to the manager to be counted, then deactivates it.
 */
#include "stations/sushi/roll/BrushCollider.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "stations/sushi/roll/BrushColliderManager.h"
#include "stations/sushi/roll/RollNames.h"

namespace stations::roll {

void BrushCollider::Meet(engine::Collider2D& other) {
    engine::GameObject& point = other.gameObject();
    // An inactive point is skipped, so an enter and a stay for the same point cannot count it
    // twice.
    if (!point.CompareTag(roll::kSpreadPointTag) || !point.activeInHierarchy()) return;
    BrushColliderManager& manager = BrushColliderManager::Instance();
    if (manager.bcmState != BrushColliderManager::BCMState::move) return;
    engine::Log(point.name());
    manager.HiddenCollider();
    point.SetActive(false);
}

}  // namespace stations::roll
