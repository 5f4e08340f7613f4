#pragma once
// The settings around the host ("config/hostSettings"): where the contact and store links go
// and which store channel's more-games list the game shows. Every value is made up for this
// game; a build for a real store replaces the file. A missing or damaged file gives the
// defaults below, with a warning.
#include <string>

#include "core/ConfigRecord.h"

namespace ads {

struct HostSettings {
    static constexpr const char* kPath = "config/hostSettings";

    std::string contactEmail = "hello@sushi-shop.example";
    std::string contactQQ = "100000001";
    std::string ownPackage = "com.example.sushishop";
    std::string makerWebPage = "https://sushi-shop.example/";
    // "{package}" and "{qq}" are replaced by the (address-encoded) value.
    std::string storePageAddress = "https://store.example/app/{package}";
    std::string qqChatAddress = "https://chat.example/qq/{qq}";
    std::string bannerUnitId = "demo-banner-unit";
    // "Oppo", "Vivo", "XiaoMi" or "Huawei": the more-games list of that store.
    std::string moreGamesChannel = "Oppo";

    // Read once per run and kept.
    [[nodiscard]] static const HostSettings& Get();
};

CONFIG_RECORD(HostSettings, contactEmail, contactQQ, ownPackage, makerWebPage, storePageAddress,
              qqChatAddress, bannerUnitId, moreGamesChannel)

}  // namespace ads
