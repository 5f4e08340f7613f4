#pragma once
// Walking UTF-8 text by code point (bad bytes come out as U+FFFD, never an endless loop).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// Decodes the code point at `pos` and moves `pos` past it.
[[nodiscard]] std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Joiners, variation selectors, skin tones, tags and keycaps: they belong to the code point
// before them and must stay in the same font run.
[[nodiscard]] bool AttachesToPrevious(std::uint32_t codePoint);

}  // namespace platform
