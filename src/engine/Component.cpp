/*
 * Implements a component's state changes: enabling and destroying set flags at once, and the world
 * is marked so that it handles starts and removals later.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool value) {
    // A repeated call with the same value must not run OnEnable or OnDisable again.
    if (enabled_ == value) return;
    enabled_ = value;
    if (value && owner_) owner_->world().MarkStartsPending();
    if (owner_ && owner_->activeInHierarchy()) {
        if (value)
            OnEnable();
        else
            OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::DestroySelf() {
    destroyPending_ = true;
    if (owner_) owner_->world().MarkDestroyPending();
}

}  // namespace engine
