#pragma once
// The scoop. Pressed on its touch part it follows the finger; meeting the tub while it has to
// go there (GunkanManager::toDest odd) it takes a helping, meeting the piece while full (even) it
// pours it; each time it settles quickly onto its place there (place1, place2: a short glide
// rather than a jump), plays its own animation and then glides back to its rest position. After the
// second pour it is put aside until the next piece. Let go anywhere else it jumps back towards its
// rest position by at most `step`.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "stations/sushi/gunkan/FingerDrag.h"

namespace stations::gunkan {

class Scoop : public engine::Component {
  public:
    enum class ScoopState {
        wait = 0,
        moving = 1,
        moveToDest = 2,
        moveToDefaultPos = 3,
        moveToDest2 = 4,
        cucumber = 5,
        disable = 6
    };
    enum class SushiState { empty = 0, fill = 1, cucumber = 2 };

    static constexpr float kReturnSpeed = 12;  // world units per second, gliding back
    static constexpr float kSettleSpeed = 30;  // world units per second onto place1 / place2
    static constexpr int kDraggedOrder = 4;
    static constexpr int kAsideOrder = -1;
    static constexpr int kDoneToDest = 5;  // both helpings poured

    ScoopState scoopState = ScoopState::wait;
    SushiState sushiState = SushiState::empty;
    engine::Vec3 defaultPos{2, 0, 0};  // where it rests; it is put there when the scene starts
    float step = 10;                   // longest jump back on release, world units
    std::string animation1;            // at the tub ("FillUrchin" or "FillCavia")
    std::string animation2;            // at the piece ("UnfillUrchin" or "UnfillCaviar")
    engine::ObjectHandle objTouch;     // the part to press
    engine::Vec3 place1{-2, 1, 0};     // where it stands to take from the tub
    engine::Vec3 place2{6.5f, 2, 0};   // where it stands to pour onto the piece
    engine::Ref<engine::SkeletonAnimation> bone;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

    // Listener on its own animations: a take or a pour has ended.
    void MoveToDefaultPos(const std::string& clip);
    // Listener on the first piece: its second helping has landed.
    void MoveToBox(const std::string& clip);
    // The next piece is up: ready again, empty, at its usual draw order.
    void ReadyForNextPiece();

  private:
    void UpdateWait();
    void UpdateMoving();
    void UpdateMoveToDest();
    void UpdateMoveToDest2();
    void UpdateMoveToDefaultPos();
    void PlayPieceHelping();
    void Meet(engine::Collider2D& other);
    void SetDrawOrder(int order);

    FingerDrag drag_;
    int helpingShown_ = 0;  // toDest for which the piece's helping was last started
};

}  // namespace stations::gunkan
