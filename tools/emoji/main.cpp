// sushi-emoji: reads text (the game's sources and assets) on standard input and writes a PNG
// picture of every emoji in it, rendered from the emoji font exactly as the desktop draws it,
// as OUT/<stem>.png (platform/EmojiPictures.h names them). The web build ships these pictures
// instead of the 10 MB emoji font.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "platform/EmojiPictures.h"
#include "platform/PngImage.h"
#include "platform/TextCache.h"
#include "platform/TtfSession.h"
#include "platform/Utf8.h"

namespace {

std::string Utf8Of(std::uint32_t cp) {
    std::string out;
    if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (cp & 0x3F));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::cerr << "usage: sushi-emoji --out DIR < TEXT\n";
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
    std::set<std::uint32_t> codePoints;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::uint32_t cp = platform::NextCodePoint(text, pos);
        if (cp >= 0x80 && cp != 0xFFFD && !platform::AttachesToPrevious(cp)) codePoints.insert(cp);
    }

    platform::TtfSession ttf;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    if (!ttf.ok() || !renderer) {
        std::cerr << "sushi-emoji: cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    int written = 0, failed = 0;
    std::uintmax_t bytes = 0;
    {
        platform::TextCache cache(renderer);
        for (const std::uint32_t cp : codePoints) {
            // The game draws a glyph from the emoji font whenever that font has it.
            if (!cache.EmojiFontHas(cp)) continue;
            const std::string glyph = Utf8Of(cp);
            SDL_Surface* picture = cache.RenderFontGlyph(glyph);
            const auto file = out / (platform::EmojiPictures::StemOf(glyph) + ".png");
            if (picture && platform::SavePng(picture, file.string())) {
                ++written;
                bytes += std::filesystem::file_size(file, ec);
            } else {
                std::cerr << "sushi-emoji: cannot render " << glyph << '\n';
                ++failed;
            }
            if (picture) SDL_FreeSurface(picture);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
    std::cout << "sushi-emoji: " << written << " pictures, " << bytes << " bytes\n";
    return failed > 0 ? 1 : 0;
}
