#pragma once
// The roll station "卷寿司" after the rice is spread: filling pieces are taken from the dish's
// tray and dropped into six slots on the rice; then the bamboo mat is shown and rolled up by
// dragging upwards (the fillings vanish into the roll as its edge passes over them), and
// unrolled by dragging downwards, which finishes the roll and the station.
//
// Rolling follows the finger: only upward travel rolls (downward travel unrolls), strokes add
// up, and the mat's clips are held at the share of the way done. The handle rides on the
// rolling edge.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "stations/sushi/roll/RollNames.h"

namespace stations::roll {

class RollSushi;

class RollSushiManager : public core::SceneRole<RollSushiManager> {
  public:
    enum class RollSushiState {
        wait = 0,
        stall = 1,
        addFood = 2,
        rollUp = 3,
        rollDown = 4,
        finished = 5
    };

    engine::Ref<engine::SkeletonAnimation> bambooCurtain;  // "roll" and "unroll"
    engine::ObjectHandle objContainer;            // the slots, shown while a piece is dragged
    engine::ObjectHandle objBambooCurtain;        // the mat, hidden until rolling
    engine::ObjectHandle objBambooCurtainHandle;  // the mat's handle
    engine::ObjectHandle objFood1;                // tray of the table's first roll dish
    engine::ObjectHandle objFood2;                // tray of its second
    int addFoodCount = roll::kPieces;
    RollSushiState rollSushiState = RollSushiState::wait;
    std::vector<engine::Ref<RollSushi>> listRollSushi;
    engine::Vec2 startPos{};
    float moveDis = 0;
    float maxMoveDis = roll::kMaxMoveDis;
    engine::ObjectHandle objCurFood;  // the tray of the chosen dish

    // Scene data beyond the fields above: the spreading stage's object (hidden when rolling
    // starts), the sheet's pictures that roll up under the mat's edge, the flat mat's
    // pictures, the finished roll, and what completion hands on.
    engine::ObjectHandle objSpreading;
    std::vector<engine::ObjectHandle> sheetParts;
    std::vector<engine::ObjectHandle> flatMatParts;
    engine::ObjectHandle objSushiRoll;
    std::function<void()> onRolled;  // the roll is done: slices into the carried food

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    void StartAddFood();
    // A piece has settled into its slot.
    void AddFoodCount(RollSushi& rollSushi);
    // A piece was let go off the slots and is lost: the hand shows the drag at once.
    void LostPiece();
    void SetContainerVisible(bool val);
    void StartRollUp();
    void StartRollDown();
    [[nodiscard]] bool IsAddFood() const { return rollSushiState == RollSushiState::addFood; }

    // Just below the top edge of the handle's touch area, where the roll swallows what it
    // passes (world y).
    [[nodiscard]] float RollingEdge() const;
    // Where the rolling hint stands: beside the handle's right end at the handle's height, so
    // that it rides up (and back down) with the rolling edge and never covers the handle or
    // what lies on the sheet.
    [[nodiscard]] engine::Vec2 RollHintPoint() const;

  private:
    void UpdateRollUp();
    void UpdateRollDown();
    void Finish();
    // The sheet and the flat mat show only beyond the rolling edge.
    void ClipToRollingEdge(const std::vector<engine::ObjectHandle>& parts) const;
    void FollowEdgeWithHint() const;
    // While fillings are awaited: a hand dragging a tray item to the free slot nearest to it
    // comes after a while without a piece laid, and at once after a lost one.
    void GuideToNextSlot();
    [[nodiscard]] engine::Vec2 TrayPoint() const;
    // A touch held since a press this scene heard (not one a button took).
    bool Dragging();
    bool pressed_ = false;
};

}  // namespace stations::roll
