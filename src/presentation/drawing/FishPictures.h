#pragma once
// The one picture of each fish kind, wherever a fish is shown (the lake, the fish bowl, the
// menu card's fish): always the animal, never a dish made of it.
#include <array>
#include <string_view>

namespace presentation {

struct FishPicture {
    std::string_view kind;  // the kind's name in the fish stock
    std::string_view glyph;
};

inline constexpr std::array<FishPicture, 7> kFishPictures{{
    {"金枪鱼", "🐟"},
    {"螃蟹", "🦀"},
    {"虾", "🦐"},
    {"鱿鱼", "🦑"},
    {"三文鱼", "🐠"},
    {"河豚", "🐡"},
    {"章鱼", "🐙"},
}};

// The picture of `kind`; a plain fish for a kind the table does not know.
[[nodiscard]] constexpr std::string_view FishGlyph(std::string_view kind) {
    for (const FishPicture& p : kFishPictures)
        if (p.kind == kind) return p.glyph;
    return "🐟";
}

}  // namespace presentation
