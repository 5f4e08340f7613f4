/*
 * Turns the words of the food table into enum values by exact, case-sensitive comparison; an
 * unknown word gives an empty optional, which the caller has to check.
 */
#include "stations/kitchen/cutting/CutPhaseData.h"

#include <array>
#include <utility>

namespace stations::cutting {

std::optional<CutType> CutTypeNamed(const std::string& name) {
    if (name == "fromTo") return CutType::fromTo;
    if (name == "peel") return CutType::peel;
    return std::nullopt;
}

std::optional<CutDirection> CutDirectionNamed(const std::string& name) {
    // The size is written out, so a new direction needs a larger count and its row together; a row
    // left out would put a null name into the comparison below.
    static constexpr std::array<std::pair<const char*, CutDirection>, 7> kNames{{
        {"upDown", CutDirection::upDown},
        {"leftRight", CutDirection::leftRight},
        {"unlimited", CutDirection::unlimited},
        {"up", CutDirection::up},
        {"down", CutDirection::down},
        {"left", CutDirection::left},
        {"right", CutDirection::right},
    }};
    for (const auto& [n, direction] : kNames)
        if (name == n) return direction;
    return std::nullopt;
}

}  // namespace stations::cutting
