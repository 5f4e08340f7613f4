/*
 * Looks up a scene's row by exact name; the result points into `table`.
 */
#include "kit/SceneEntry.h"

namespace kit {

const SceneEntry* FindScene(const SceneTable& table, const std::string& name) {
    for (const SceneEntry& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace kit
