/*
 * Reads the noodle cooking table as one value, which the caller gets even when reading fails.
 */
#include "stations/kitchen/noodlecooking/NoodleCookingTuning.h"

#include <exception>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace stations::noodlecooking {

NoodleCookingTuning NoodleCookingTuning::Load(const std::string& path) {
    try {
        if (auto table = core::ConfigManagerByJson::AnalysisJson<NoodleCookingTuning>(path))
            return *table;
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("noodle cooking table unreadable, defaults used: ") +
                           e.what());
    }
    // Reached for an empty result and after a caught exception; the members keep their initial
    // values.
    return {};
}

}  // namespace stations::noodlecooking
