#pragma once
// Emoji as pictures made at build time, for builds that ship no emoji font (the web build):
// "Emoji/<stem>.png" under the asset roots, one picture per emoji, rendered from the desktop's
// emoji font by tools/emoji. Where no picture exists the emoji font is used as before.
#include <map>
#include <string>
#include <string_view>

#include <SDL.h>

namespace platform {

class EmojiPictures {
  public:
    // The file stem of a glyph's picture: its code points in lower-case hex joined by '-',
    // variation selectors left out ("2601" for ☁️). Empty when nothing is left or the glyph
    // starts with plain ASCII (never drawn from the emoji font).
    [[nodiscard]] static std::string StemOf(std::string_view glyph);
    // Whether `glyph` has a picture (looked up once, then remembered).
    [[nodiscard]] bool Has(std::string_view glyph);
    // The picture as a new ARGB surface (the caller frees it); null when there is none or it
    // cannot be read (logged).
    [[nodiscard]] SDL_Surface* Load(std::string_view glyph);

  private:
    // Stem -> file, empty when there is no picture.
    const std::string& FileOf(std::string_view glyph);
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace platform
