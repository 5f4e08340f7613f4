#pragma once
// The food of the skewer scene: throws a new food from a random kind, keeps the list of every
// food made and not yet removed (flying or skewered), and tells the food when the skewering is
// over and when a roasting stage is done.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/ui/EventList.h"
#include "presentation/drawing/ObjectTemplate.h"
#include "stations/kitchen/skewer/Food.h"

namespace stations::skewer {

class FoodsManager : public core::SceneRole<FoodsManager> {
  public:
    std::vector<presentation::ObjectTemplate> prefFoods;  // the food kinds
    // Raised when the skewering is over; every flying food listens to it.
    engine::EventList<> eventForkFinished;
    std::vector<engine::Ref<Food>> listFood;

    void Awake() override { RegisterInstance(); }
    // Throws the first foods.
    void Start() override;

    // A food of a random kind, thrown from an edge; null without templates.
    Food* MakeFood();
    void RemoveFood(const Food& food);
    // Adds a food that was not made here (the standing lesson food, once speared).
    void AddFood(Food& food);
    // The skewering is over: the food still in the air goes.
    void ForkFinished();
    // One roasting stage is done: every food darkens a step.
    void NextRoastPhase();
    // Switches off the touch area of every food.
    void RemoveCollider();

    // The food of the list that still lives.
    [[nodiscard]] std::vector<Food*> Foods() const;
};

}  // namespace stations::skewer
