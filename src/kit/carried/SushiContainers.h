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
#include "kit/carried/Container.h"

namespace kit {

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
    // Lays the slots out on the customer's table: slot i at `table` + (i, 0, 0), each piece on
    // its plate about a slot wide, so that it reads at a glance; a lone piece (a bowl) stands
    // on the table at `table` + (1, 0, 0), its middle, twice as wide. `table` is the point
    // below the seated customer where the first plate goes (the restaurant's customer knows
    // it). `heightScale` squeezes the pieces' height: a bowl drawn from above seen lying on
    // the table.
    void LayOutBefore(engine::Vec3 table, float heightScale = 1);
    // LayOutBefore(table), and wakes the pieces' animators for eating.
    void MoveFoodTo(engine::Vec3 table);
    // Brings the next slot to `table`, before the customer's mouth; its piece is eaten 0.5 s
    // later.
    void MoveFoodToMouth(engine::Vec3 table);

    [[nodiscard]] int containerCount() const { return static_cast<int>(objContainers.size()); }
    // True when this copy gave way to a set that was already carried.
    [[nodiscard]] bool yielded() const { return yielded_; }

  private:
    [[nodiscard]] Container* Slot(int index) const;
    bool yielded_ = false;
};

}  // namespace kit
