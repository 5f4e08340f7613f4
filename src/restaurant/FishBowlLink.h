#pragma once
// The restaurant's way to the fish bowl of the title hub: open it with the missing kinds
// highlighted, so the child sees which fish to catch.
#include <vector>

#include "save/FishData.h"

namespace restaurant {

void OpenFishBowl(const std::vector<save::FishData>& missing);

}  // namespace restaurant
