#include "stations/kitchen/skewer/Kitchen.h"

#include "presentation/ShownObjects.h"

namespace stations::skewer {

using presentation::SetShown;

void Kitchen::RoastFood() {
    SetShown(objRoastFood, true);
    // A lesson food that was never speared must not stand on the grill.
    SetShown(objMakeFood, false);
}

void Kitchen::MakeFood() {
    SetShown(objRoastFood, false);
    SetShown(objMakeFood, true);
}

}  // namespace stations::skewer
