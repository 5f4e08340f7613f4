#pragma once
// The cutting station's controller: finds the entry of the dish being made and brings its food
// items onto the board one after the other; after the last one the station is done.
//
// A dish without an entry (the station started on its own) cuts the table's first entry, and
// an entry without any usable food item ends the station at once with a warning: a child is
// never left in front of an empty board.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace stations::cutting {

// A food item's template: builds a fresh copy (CutFood on its root) and returns the root, or
// null when it cannot.
using CutFoodTemplate = std::function<engine::GameObject*()>;

// One dish's entry: its food items, in the order in which they are cut.
struct CutFoodPhaseData {
    std::string dishName;
    std::vector<CutFoodTemplate> prefObject;
};

class CutFoodData : public core::SceneRole<CutFoodData> {
  public:
    // Scene data.
    std::vector<CutFoodPhaseData> cutFoodPhaseData;

    CutFoodPhaseData curFoodData;
    int curCutPhase = 0;
    engine::ObjectHandle objCurCutFood;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    // The current food item is done: the next one comes in, or the station ends.
    void NextCutPhase();
    // True while the current food item is the last one.
    [[nodiscard]] bool IsTheLast() const;

  private:
    void Spawn();
};

}  // namespace stations::cutting
