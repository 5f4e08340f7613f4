/*
 * Hides the linked bottle in Start; nothing here shows it again.
 */
#include "stations/kitchen/ramentoppings/JigsawPJigsawPuzzleManageruzzle.h"

#include "presentation/ShownObjects.h"

namespace stations::ramentoppings {

void JigsawPJigsawPuzzleManageruzzle::Start() {
    presentation::SetShown(bottle, false);
}

}  // namespace stations::ramentoppings
