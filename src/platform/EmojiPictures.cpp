/*
 * Turns an emoji into a file name, finds that file and loads it as an ARGB surface. Has and Load
 * both go through FileOf, which keeps hits and misses in files_.
 */
#include "platform/EmojiPictures.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "platform/Utf8.h"

namespace platform {

std::string EmojiPictures::StemOf(std::string_view glyph) {
    std::string stem;
    std::size_t pos = 0;
    while (pos < glyph.size()) {
        const std::uint32_t cp = NextCodePoint(glyph, pos);
        // The ASCII test applies only while the stem is empty: a keycap such as 1 followed by
        // U+20E3 gets no stem, while ASCII further on is allowed.
        if (stem.empty() && cp < 0x80) return {};
        if (cp >= 0xFE00 && cp <= 0xFE0F) continue;
        char hex[12];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(cp));
        if (!stem.empty()) stem += '-';
        stem += hex;
    }
    return stem;
}

const std::string& EmojiPictures::FileOf(std::string_view glyph) {
    static const std::string kNone;
    const std::string stem = StemOf(glyph);
    if (stem.empty()) return kNone;
    if (auto it = files_.find(stem); it != files_.end()) return it->second;
    const auto file = engine::Resources::Get().Resolve("Emoji/" + stem, {".png"});
    // A miss is stored as an empty string, so the lookup is not repeated. The returned reference
    // stays valid as the map grows, because std::map does not move its entries.
    return files_.emplace(stem, file.value_or(std::string())).first->second;
}

bool EmojiPictures::Has(std::string_view glyph) {
    return !FileOf(glyph).empty();
}

SDL_Surface* EmojiPictures::Load(std::string_view glyph) {
    const std::string& file = FileOf(glyph);
    if (file.empty()) return nullptr;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        engine::LogWarning("cannot read the emoji picture " + file + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

}  // namespace platform
