#pragma once
// One ingredient moment of the noodle cooking station.
#include "engine/Math.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace stations::noodlecooking {

struct CookPhaseData {
    presentation::ObjectTemplate prefObj;  // the ingredient to add; empty: the moment passes
    engine::Vec2 destPos{};                // where the target zone is held (hold phase)
    float addTime = 0;                     // seconds of cooked time at which it is due
    float keepTime = 0;                    // length of the hold phase, seconds
};

}  // namespace stations::noodlecooking
