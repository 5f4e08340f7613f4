#pragma once
// The target zone of the heat game: it waits, then slides left or right (chosen at random)
// for a while at moveSpeed, never past the ends of its track, then waits again. The hold phase
// (Except) parks it at a given point for keepTime seconds while the marker is on it; the
// cooking flow does not use it.
#include "core/Singleton.h"
#include "stations/kitchen/noodlecooking/CookPhaseData.h"

namespace stations::noodlecooking {

class FirePointMove : public core::SceneRole<FirePointMove> {
  public:
    enum class FirePointState {
        disable = 0,
        wait = 1,
        move = 2,
        except = 3,
        exceptWait = 4,
        finished = 5
    };

    // Scene data.
    float baseWaitTime = 2;
    float baseMoveTime = 2;
    float moveSpeed = 1;  // world units per second
    float minX = 0;       // world x of the track
    float maxX = 1;

    float curWaitTime = 0;
    float curMoveTime = 0;
    int dt = 1;  // direction of the current move
    CookPhaseData cookPhaseData;
    FirePointState firePointState = FirePointState::disable;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    void Move();
    void Wait();
    void Stop() { firePointState = FirePointState::finished; }
    // Parks the zone at the entry's destPos for its keepTime (the hold phase).
    void Except(const CookPhaseData& curCookPhaseData);
    void ContinueExcept();  // exceptWait -> except
    void PauseExcept();     // except -> exceptWait

  private:
    void UpdateWait(float seconds);
    void UpdateMove(float seconds);
    void UpdateExcept(float seconds);
    // baseSeconds plus -1 or 0, drawn at random.
    [[nodiscard]] static float Jitter(float baseSeconds);
};

}  // namespace stations::noodlecooking
