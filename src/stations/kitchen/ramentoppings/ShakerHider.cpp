/*
 * Hides its shaker once, in Start; showing it again is the manager's work.
 */
#include "stations/kitchen/ramentoppings/ShakerHider.h"

#include "presentation/ShownObjects.h"

namespace stations::ramentoppings {

void ShakerHider::Start() {
    presentation::SetShown(bottle, false);
}

}  // namespace stations::ramentoppings
