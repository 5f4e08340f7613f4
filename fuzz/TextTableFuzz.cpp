// The localisation text tables on any bytes: parsing never fails, keys never hold '='.
#include <cstdint>
#include <string_view>

#include "presentation/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const presentation::TextTable table = presentation::ParseTextTable(text, "fuzz");
    for (const auto& [key, value] : table)
        if (key.find('=') != std::string::npos) __builtin_trap();
    return 0;
}
