#pragma once
// Puts the carried food's plate slots into a station scene:
//
//   kit::SushiContainers& food = kit::BuildSushiContainers({.slots = 3});
//   food.objContainers[i]->gameObject()   // slot i ("Container1" ...), a plate under it
//
// When a set is already being carried from an earlier station, the new one gives way and the
// carried set is returned instead (its slots stay where the earlier scene left them; move the
// slot objects if this scene wants them elsewhere). Slot i's piece holder ("SushiToEat") is
// its child; PushSushi() puts a finished piece under it.
#include "engine/Math.h"
#include "kit/carried/SushiContainers.h"

namespace kit {

struct SushiContainersLayout {
    int slots = 3;
    engine::Vec3 firstSlot{-4, -4, 0};  // world position of slot 1
    engine::Vec2 step{4, 0};            // from one slot to the next, world units
    bool showPlates = true;
    bool destroyOnLoad = false;
};

SushiContainers& BuildSushiContainers(const SushiContainersLayout& layout = {});

}  // namespace kit
