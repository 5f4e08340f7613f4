#pragma once
// The dish card's way to the restaurant's fish bowl: open it with the missing kinds
// highlighted, so the child sees which fish to catch, and hears it.
#include <vector>

#include "save/FishData.h"

namespace restaurant {

// Said as the bowl opens: which way to go for the missing fish.
inline constexpr const char* kGoFishingVoice = "鱼不够啦，点一条鱼去钓鱼吧";

// Opens the bowl with the missing kinds highlighted and tells the child to go fishing.
void OpenFishBowl(const std::vector<save::FishData>& missing);

}  // namespace restaurant
