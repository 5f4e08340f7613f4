#pragma once
// The texts of the service panels ("config/serviceTexts"): the agreement, the privacy notice
// and the about-us words, in Chinese and English, one line per entry.
#include <string>
#include <vector>

#include "core/ConfigRecord.h"

namespace ads {

struct ServiceTexts {
    static constexpr const char* kPath = "config/serviceTexts";
    std::vector<std::string> agreementZh, agreementEn, privacyZh, privacyEn, aboutZh, aboutEn;

    // Read once per run; a missing or damaged file gives empty texts (and a warning).
    [[nodiscard]] static const ServiceTexts& Get();
    // The lines joined with line breaks.
    [[nodiscard]] static std::string Joined(const std::vector<std::string>& lines);
};
CONFIG_RECORD(ServiceTexts, agreementZh, agreementEn, privacyZh, privacyEn, aboutZh, aboutEn)

}  // namespace ads
