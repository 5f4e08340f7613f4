/*
 * Passes the animation's end events up to the CutFood found among the parents, and does nothing
 * when there is none.
 */
#include "stations/kitchen/cutting/CutFoodAnimatorControl.h"

#include "engine/GameObject.h"
#include "stations/kitchen/cutting/CutFood.h"

namespace stations::cutting {

void CutFoodAnimatorControl::Appear() {
    if (CutFood* food = gameObject().GetComponentInParent<CutFood>()) food->Init();
}

void CutFoodAnimatorControl::Disappear() {
    if (CutFood* food = gameObject().GetComponentInParent<CutFood>()) food->FinishedCut();
}

}  // namespace stations::cutting
