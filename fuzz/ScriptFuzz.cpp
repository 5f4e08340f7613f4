// The script reader on any bytes: a script is read or refused with one line naming the line, and
// the message is safe to show on a terminal (no control characters).
#include <cstdint>
#include <string_view>

#include "bot/ScriptCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bot::ScriptParseResult result = bot::ParseScript(text);
    for (const char c : result.error)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
    if (!result.error.empty() && !result.commands.empty()) __builtin_trap();
    return 0;
}
