// The more-games list on any bytes: read or refused with the reader's error, never a crash.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ads/SpreadUIData.h"
#include "core/ConfigManagerByJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)core::ConfigManagerByJson::ParseJson<ads::SpreadUIData>(
            text, "config/Oppo/SpreadUIConfig");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
