/*
 * Reads the host settings on the first Get and keeps them in a function-local static that later
 * calls share.
 */
#include "ads/HostSettings.h"

#include <optional>
#include <stdexcept>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

namespace {

std::optional<HostSettings>& Kept() {
    static std::optional<HostSettings> kept;
    return kept;
}

}  // namespace

const HostSettings& HostSettings::Get() {
    auto& kept = Kept();
    if (!kept) {
        try {
            kept = core::ConfigManagerByJson::AnalysisJson<HostSettings>(kPath);
        } catch (const std::runtime_error& e) {
            engine::LogWarning(std::string("host settings unreadable, using defaults: ") +
                               e.what());
        }
        // Still empty only after a failed read; storing the defaults here means the file is not
        // tried again and the warning comes once.
        if (!kept) kept = HostSettings{};
    }
    return *kept;
}

}  // namespace ads
