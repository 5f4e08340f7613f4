#pragma once
// The dish card's way to the restaurant's fish bowl: open it with the missing kinds
// highlighted, so the child sees which fish to catch.
#include <vector>

#include "save/FishData.h"

namespace restaurant {

void OpenFishBowl(const std::vector<save::FishData>& missing);

}  // namespace restaurant
