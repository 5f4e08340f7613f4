#pragma once
// Runs the skewers through both acts of the scene.
// Skewering: one skewer at a time is in play; a full one is put away into the next storage
// slot, and once every storage slot holds a skewer the flying food is cleared, the grill is
// shown and the roasting begins.
// Roasting: the skewers move onto the grill one by one; then three seasoning stages (soy,
// salt, pepper), each ending when every piece carries its layer, roasting `roastTime` seconds
// and fading the layers out; after the third the fire stops and, four seconds later, the
// skewers go to the carried food and the station is done.
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "presentation/drawing/ObjectTemplate.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/SeasonBrushType.h"

namespace stations::skewer {

class Soy;
class SeasonBrush;

class ForkManager : public core::SceneRole<ForkManager> {
  public:
    enum class ForkManagerState { wait = 0, moveFork = 1, roast = 2, roastOver = 3 };
    static constexpr int kMaxRoastProgress = 3;
    static constexpr float kToGrillSeconds = 0.8f;
    static constexpr float kLandPunch = 0.15f;
    static constexpr float kLandPunchSeconds = 0.2f;
    static constexpr float kHandOverSeconds = 1.5f;  // from the fire's end to the carried food

    // Scene data.
    std::vector<engine::ObjectHandle> forkContainers;   // storage slots: one skewer each
    std::vector<engine::ObjectHandle> roastContainers;  // grill slots, in skewer order
    float roastTime = 4;
    presentation::ObjectTemplate prefFork;

    int finishedFork = 0;
    engine::Ref<Fork> curFork;
    std::vector<engine::Ref<Fork>> listForkFinished;
    ForkManagerState forkManagerState = ForkManagerState::wait;
    int curRoastProgress = 1;
    int maxRoastProgress = kMaxRoastProgress;
    int curRoastPhaseFinishedCount = 0;
    int curMoveForkIndex = 0;
    int soyRemoveOver = 0;

    void Awake() override { RegisterInstance(); }
    // Brings in the first skewer.
    void Start() override;
    void OnDestroy() override;

    // Skewering.
    // The next skewer, or, once every storage slot is filled, the change to the roasting act.
    void IsFinished();
    // `fork` is full: it goes into the next storage slot.
    void FinishedFork(Fork& fork);
    [[nodiscard]] Fork* GetCurFork() const { return curFork.get(); }
    // The held touch began on the scene, not on a button (a press on the pause button is no
    // thrust). Kept by the station rather than by each skewer, so that a finger still down
    // when a full skewer is put away goes on thrusting with the next one.
    [[nodiscard]] bool PressOnScene();
    [[nodiscard]] bool IsSaveFork(const Fork& fork) const;

    // Roasting.
    void MoveForkToRoast();
    void MoveFork();
    // A skewer carries the current stage's layer on every piece.
    void RoastFinishedCurPhaseFork();
    void WaitRoast(float seconds);
    // A layer has faded out.
    void SoyRemoveOver(Soy& soy);
    void NextRoastProgress();
    // Switches off both touch areas of every filled skewer.
    void RemoveCollider();
    void WaitToRemoveFire(float seconds);
    [[nodiscard]] int GetCurRoastProgress() const { return curRoastProgress; }
    [[nodiscard]] int GetMaxRoastProgress() const { return maxRoastProgress; }

    // The filled skewers that still live, in the order they were filled.
    [[nodiscard]] std::vector<Fork*> FilledForks() const;
    // The brush of the current stage (null when it has none).
    [[nodiscard]] SeasonBrush* StageBrush() const;

  private:
    bool pressOnScene_ = false;
    std::uint64_t pressCheckedFrame_ = UINT64_MAX;  // the frame PressOnScene last looked

    void SpawnFork();
    void BeginRoasting();
    void HandOver();
    [[nodiscard]] int FilledSlotCount() const;
};

}  // namespace stations::skewer
