#pragma once
// Showing and hiding objects held by handle; a handle whose object is gone is skipped.
#include <vector>

#include "engine/GameObject.h"

namespace presentation {

inline void SetShown(const engine::ObjectHandle& handle, bool shown) {
    if (engine::GameObject* o = handle.get()) o->SetActive(shown);
}

inline void SetAllShown(const std::vector<engine::ObjectHandle>& handles, bool shown) {
    for (const auto& handle : handles) SetShown(handle, shown);
}

}  // namespace presentation
