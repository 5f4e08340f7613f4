#pragma once
// One store channel's list of recommended games, as its JSON text resource holds it.
#include <string>
#include <vector>

#include "core/ConfigRecord.h"

namespace ads {

struct SpreadUINode {
    std::string Name;        // Chinese name; also the key taps are matched by
    std::string GlobalName;  // English name
    std::string Packname;    // the game's package, for its store page
    std::string Sprite;      // its icon (an emoji picture)
};
CONFIG_RECORD(SpreadUINode, Name, GlobalName, Packname, Sprite)

struct SpreadUIData {
    std::vector<SpreadUINode> SpreadUIList;
};
CONFIG_RECORD(SpreadUIData, SpreadUIList)

}  // namespace ads
