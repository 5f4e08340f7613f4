/*
 * Picks a store channel from the host settings and reads that channel's games on demand, keeping
 * the result for later calls.
 */
#include "ads/UIMoreGameConfig.h"

#include <stdexcept>

#include "ads/HostSettings.h"
#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

UIMoreGameConfig& UIMoreGameConfig::Get() {
    static UIMoreGameConfig config = [] {
        UIMoreGameConfig c;
        c.CurrentConfig = ConfigNamed(HostSettings::Get().moreGamesChannel);
        return c;
    }();
    return config;
}

UIMoreGameConfig::Config UIMoreGameConfig::ConfigNamed(const std::string& name) {
    if (name == "Vivo") return Config::Vivo;
    if (name == "XiaoMi") return Config::XiaoMi;
    if (name == "Huawei") return Config::Huawei;
    // The match is case-sensitive, so "vivo" also ends up here.
    return Config::Oppo;
}

std::string UIMoreGameConfig::PathOf(Config config) {
    switch (config) {
        case Config::Vivo:
            return "config/Vivo/SpreadUIConfig";
        case Config::XiaoMi:
            return "config/XiaoMi/SpreadUIConfig";
        case Config::Huawei:
            return "config/Huawei/SpreadUIConfig";
        case Config::Oppo:
            // Leaves the switch for the return below, which a value outside the enum reaches too.
            break;
    }
    return "config/Oppo/SpreadUIConfig";
}

const std::vector<SpreadUINode>& UIMoreGameConfig::SpreadUIList() {
    if (loaded_) return _spreadUIList;
    // Set before the read, so a failed read is not tried again until Unload.
    loaded_ = true;
    // Unload leaves the old games in place; without this, a failed read would return the previous
    // channel's list.
    _spreadUIList.clear();
    try {
        if (auto data =
                core::ConfigManagerByJson::AnalysisJson<SpreadUIData>(PathOf(CurrentConfig)))
            _spreadUIList = std::move(data->SpreadUIList);
    } catch (const std::runtime_error& e) {
        engine::LogWarning(std::string("more-games list unreadable, none shown: ") + e.what());
    }
    return _spreadUIList;
}

}  // namespace ads
