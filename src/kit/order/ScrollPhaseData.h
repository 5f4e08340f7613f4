#pragma once
// One cooking phase of a dish: the station scene it runs in and the scroll animation that
// presents it on the phase panel.
#include <string>

#include "core/ConfigRecord.h"

namespace kit {

struct ScrollPhaseData {
    std::string animationName;  // clip of the phase panel's scroll
    std::string gameName;       // station scene name
};
CONFIG_RECORD(ScrollPhaseData, animationName, gameName)

}  // namespace kit
