#pragma once
// Counts the shell pieces still on the crab. When the last one is off, the make timer stops
// and the finger goes away; two seconds later (the last piece flies off) the station is
// complete.
#include "core/Singleton.h"

namespace stations::crabpeeling {

class CrabManager : public core::SceneRole<CrabManager> {
  public:
    static constexpr float kFinishDelaySeconds = 1;

    int crabCount = 6;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    // One piece is off.
    void FinishedCrab();
    // The station ends `seconds` from now.
    void WaitForAnimation(float seconds);

  private:
    bool ending_ = false;
};

}  // namespace stations::crabpeeling
