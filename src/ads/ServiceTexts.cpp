/*
 * Loads the texts on the first Get and hands out that same object afterwards.
 */
#include "ads/ServiceTexts.h"

#include <optional>
#include <stdexcept>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace ads {

const ServiceTexts& ServiceTexts::Get() {
    static const ServiceTexts texts = [] {
        try {
            if (auto t = core::ConfigManagerByJson::AnalysisJson<ServiceTexts>(kPath)) return *t;
        } catch (const std::runtime_error& e) {
            engine::LogWarning(std::string("service texts unreadable: ") + e.what());
        }
        return ServiceTexts{};
    }();
    return texts;
}

std::string ServiceTexts::Joined(const std::vector<std::string>& lines) {
    std::string text;
    // The break goes before each line but the first: {"a", "b"} gives "a\nb", and an empty list
    // gives an empty text.
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace ads
