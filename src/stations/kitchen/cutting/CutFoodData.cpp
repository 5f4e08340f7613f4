/*
 * Picks the dish's entry at Start, then spawns its foods one at a time. Each CutFood reports back
 * through NextCutPhase, which raises the index and either spawns again or completes the station.
 * Only one index, curCutPhase, tracks the place in the list.
 */
#include "stations/kitchen/cutting/CutFoodData.h"

#include "engine/Log.h"
#include "kit/Station.h"
#include "kit/order/GameManager.h"
#include "save/DataManager.h"

namespace stations::cutting {

void CutFoodData::Start() {
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish);
    const CutFoodPhaseData* entry = nullptr;
    for (const CutFoodPhaseData& d : cutFoodPhaseData)
        if (d.dishName == dish) {
            entry = &d;
            break;
        }
    if (!entry && !cutFoodPhaseData.empty()) {
        entry = &cutFoodPhaseData.front();
        engine::LogWarning("cutting: nothing to cut for " + dish + ", cutting for " +
                           entry->dishName + " instead");
    }
    if (entry) curFoodData = *entry;
    curCutPhase = 0;
    if (curFoodData.prefObject.empty()) {
        engine::LogWarning("cutting: no food to cut for " + dish + "; the station ends");
        kit::Station::Instance().Complete();
        return;
    }
    Spawn();
}

void CutFoodData::Spawn() {
    const CutFoodTemplate& make = curFoodData.prefObject[static_cast<std::size_t>(curCutPhase)];
    objCurCutFood = make ? make() : nullptr;
    if (!objCurCutFood) {
        engine::LogWarning("cutting: food " + std::to_string(curCutPhase + 1) + " of " +
                           curFoodData.dishName + " has no template; skipped");
        // Skipping calls back into Spawn through NextCutPhase. The index rises each time, so a
        // list of nothing but failing templates still ends in Complete.
        NextCutPhase();
    }
}

// CutFood has to ask this before calling NextCutPhase, which raises the index. With three foods it
// turns true at index 2.
bool CutFoodData::IsTheLast() const {
    return curCutPhase >= static_cast<int>(curFoodData.prefObject.size()) - 1;
}

void CutFoodData::NextCutPhase() {
    curCutPhase += 1;
    if (curCutPhase >= static_cast<int>(curFoodData.prefObject.size())) {
        kit::Station::Instance().Complete();
        return;
    }
    Spawn();
}

}  // namespace stations::cutting
