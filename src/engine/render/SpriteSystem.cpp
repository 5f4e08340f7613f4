/*
 * Draw collects the enabled renderers of active objects, sorts them by depth and lets each submit
 * its items.
 */
#include "engine/render/SpriteSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void SpriteSystem::Draw(DrawList& frame) {
    // The raw pointers are used within this call alone; clearing keeps the storage for the next
    // frame.
    visible_.clear();
    for (const auto& object : Engine::Get().world().objects()) {
        if (object->destroyPending() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (!renderer || !renderer->isActiveAndEnabled()) continue;
            visible_.push_back({renderer, object->transform().position().z});
        }
    }
    // Stability keeps object and component order at equal z. Layer and order still take precedence
    // later, in DrawList::Sorted.
    std::stable_sort(visible_.begin(), visible_.end(),
                     [](const Entry& a, const Entry& b) { return a.z > b.z; });
    for (const Entry& e : visible_) e.renderer->Submit(frame);
}

}  // namespace engine
