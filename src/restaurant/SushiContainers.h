#pragma once
// The carried food: a row of plate slots that travels from station to station (it survives
// scene changes unless destroyOnLoad) and into the restaurant, where the customer eats the
// pieces one by one. Stations put finished pieces in with PushSushi(), the plating station
// takes them out with GetSushi() and the phase flow puts them back with ReadyToBeEat().
//
// A set placed in a later scene while one is carried yields: it destroys itself (with its own
// empty slots) and the carried one stays in use, so stations should always work through
// SushiContainers::Instance() after building theirs (see BuildSushiContainers).
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "restaurant/Container.h"

namespace restaurant {

class SushiContainers : public core::SceneRole<SushiContainers> {
  public:
    std::vector<engine::Ref<Container>> objContainers;  // the slots, in order
    bool destroyOnLoad = false;
    int curIndex = 0;     // next slot to fill
    int removeIndex = 0;  // next slot to take out
    int curMoveFood = 0;  // next slot to feed

    void Awake() override;
    void Start() override;

    // Puts `obj` into the next free slot, keeping its world position.
    void PushSushi(engine::GameObject& obj);
    // The next slot's piece holder, reset onto its new parent's origin; null once every slot
    // has been taken.
    [[nodiscard]] engine::GameObject* GetSushi();
    // Every piece holder back under its slot, keeping world positions.
    void ReadyToBeEat();
    // Lays the slots out in front of the customer: slot i at the customer's position +
    // (i, -0.28, 0) + its offset, each piece on its plate at a fifth of its size.
    void LayOutBeforeRole();
    // LayOutBeforeRole(), and wakes the pieces' animators for eating.
    void MoveFoodToRole();
    // Brings the next slot to the customer's mouth; its piece is eaten 0.5 s later.
    void MoveFoodToMouth();

    [[nodiscard]] int containerCount() const { return static_cast<int>(objContainers.size()); }
    // True when this copy gave way to a set that was already carried.
    [[nodiscard]] bool yielded() const { return yielded_; }

  private:
    [[nodiscard]] Container* Slot(int index) const;
    bool yielded_ = false;
};

}  // namespace restaurant
