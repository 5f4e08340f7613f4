/*
 * Counts removed pieces down; the call that finds none left closes the finger and schedules
 * completion, and ending_ keeps later calls from scheduling it again.
 */
#include "stations/kitchen/crabpeeling/CrabManager.h"

#include "kit/Station.h"
#include "presentation/TipsFinger.h"

namespace stations::crabpeeling {

void CrabManager::Start() {
    presentation::TipsFinger::Create().Show(transform().position());
}

void CrabManager::FinishedCrab() {
    --crabCount;
    if (crabCount > 0 || ending_) return;
    ending_ = true;
    presentation::TipsFinger::Create().Close();
    WaitForAnimation(kFinishDelaySeconds);
}

void CrabManager::WaitForAnimation(float seconds) {
    kit::Station::Instance().CompleteAfter(seconds);
}

}  // namespace stations::crabpeeling
