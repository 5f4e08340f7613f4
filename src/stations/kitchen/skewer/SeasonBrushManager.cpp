/*
 * Finds a seasoning tool by type and wakes it for its stage; empty references are skipped, and
 * asking for a type that is not there does nothing.
 */
#include "stations/kitchen/skewer/SeasonBrushManager.h"

namespace stations::skewer {

SeasonBrush* SeasonBrushManager::GetBrush(SeasonBrushType sbt) const {
    for (const engine::Ref<SeasonBrush>& b : seasonBrushes)
        if (SeasonBrush* brush = b.get(); brush && brush->seasonBrushType == sbt) return brush;
    return nullptr;
}

void SeasonBrushManager::InitBrush(SeasonBrushType sbt) {
    SeasonBrush* brush = GetBrush(sbt);
    if (!brush) return;
    brush->gameObject().SetActive(true);
    brush->Init();
}

}  // namespace stations::skewer
