#pragma once
// The skewer. It waits at the bottom (follow); while a finger is held on the screen it jumps
// to the finger's x and thrusts up by 9 units (attack), then comes back down (back). Food it
// touches while thrusting sticks on its next free slot. Full, it shrinks into a storage slot
// (finished, then disable). On the grill it counts the seasoning layers of its pieces.
//
// The Fork sits on the skewer's root; the stick `objFork` (drawn by `forkSprite`) carries the
// slots, the skewering area (tag "木叉") and the grill touch area.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/carried/CarriedPiece.h"

namespace stations::skewer {

class Food;

class Fork : public engine::Component, public kit::CarriedPiece {
  public:
    enum class ForkState {
        follow = 0,
        attack = 1,
        finished = 2,
        back = 3,
        wait = 4,
        waitToRoast = 5,
        disable = 6
    };
    // The thrust counts as at its top this close to it.
    static constexpr float kTopReachedUnits = 0.3f;
    static constexpr float kStoredScale = 0.1f;
    // Draw orders: normal, and raised while moved (above every other skewer).
    static constexpr int kStickOrder = 4, kShowOrder = 6, kUpOrder = 5, kDownOrder = 3;
    static constexpr int kRaisedBy = 10;

    // Template data.
    engine::Ref<engine::SpriteRenderer> forkSprite;
    engine::ObjectHandle objFork;                     // the stick
    std::vector<engine::ObjectHandle> objContainers;  // its slots, filled in order
    engine::ObjectHandle objCollision;                // skewering area, tag "木叉"
    engine::ObjectHandle objCollisionRoast;           // grill touch area, hidden at first
    float attackSpeed = 1;

    engine::Vec2 attackPos{}, backPos{};
    engine::Vec2 originDis{};
    std::vector<engine::Ref<Food>> listFood;
    engine::ObjectHandle objSave;  // its storage slot
    ForkState forkState = ForkState::follow;
    int curForkFoodCount = 0;
    int curRoastFinished = 0;
    int curRoastProgress = 0;

    void Update() override;

    void Attack();
    // Sticks `food` on the next free slot (only while thrusting).
    void ForkFood(Food& food);
    // Puts the skewer away into the storage slot `slot`.
    void Finished(engine::GameObject& slot);
    [[nodiscard]] bool IsFullContainer() const {
        return curForkFoodCount >= static_cast<int>(objContainers.size());
    }
    [[nodiscard]] bool IsAttack() const { return forkState == ForkState::attack; }
    void WaitToRoast() { forkState = ForkState::waitToRoast; }
    // One seasoning layer of a piece has grown.
    void AddRoast();

    void MaxOrder() override { SetOrders(kRaisedBy); }
    void NormalOrder() override { SetOrders(0); }

    [[nodiscard]] engine::GameObject* stick() const { return objFork.get(); }
    [[nodiscard]] int slotCount() const { return static_cast<int>(objContainers.size()); }

  private:
    void UpdateFollow();
    void UpdateAttack();
    void UpdateBack();
    void UpdateFinished();
    void SetOrders(int raise);
    [[nodiscard]] engine::Vec2 StickAt() const;
    void PlaceStick(engine::Vec2 world);

    bool onSlot_ = false;  // put away: it has reached its storage slot
};

}  // namespace stations::skewer
