#pragma once
// Fonts and the textures of glyphs and texts for one SDL renderer. The colour emoji font
// holds a single bitmap size (glyphs come out about 128 pixels high whatever is asked), so
// each glyph is rendered once and scaled when drawn; a glyph the emoji font lacks comes from
// the CJK font. Texts are rendered at the pixel size they are drawn at, kept in a bounded
// least-recently-used cache. Builds that ship fonts and emoji pictures of their own (the web
// build) use those: "Fonts/text.ttf" and "Emoji/*.png" under the asset roots, when present.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/EmojiPictures.h"

namespace platform {

inline constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

struct CachedPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // texture pixels
    int height = 0;
    // Rendered white, so a colour mod gives it any colour. Pictures holding colour emoji are
    // rendered in their colour instead (a tint would darken the emoji).
    bool tintable = true;
    SDL_Color renderedColor{255, 255, 255, 255};
};

class TextCache {
  public:
    static constexpr std::size_t kMaxTexts = 384;
    // Texture memory at most for texts and for glyphs: a scene's own come to a few megabytes
    // (up to 4 MB of texts, 1.5 MB of glyphs measured), and the graphics driver may hold a copy
    // of every texture.
    static constexpr std::size_t kMaxTextBytes = 6u << 20;
    static constexpr std::size_t kMaxGlyphBytes = 6u << 20;
    static constexpr int kMaxPointSize = 512;

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Null when no font has the glyph (logged once). With `heightPixels`, a copy halved down
    // to the smallest size still at least that high: scaling far down in one step would
    // shimmer, and small copies draw faster.
    const CachedPicture* Glyph(const std::string& glyph, float heightPixels = 0);
    // `pointSize` in output pixels; `align` -1/0/1 lines up the lines of a multi-line text.
    const CachedPicture* Text(const std::string& text, int pointSize, int align, SDL_Color color);
    // `glyph` drawn by the fonts alone, at the emoji font's one size (pictures left aside): what
    // the emoji pictures are made from. Null when no font has it; the caller frees the surface.
    SDL_Surface* RenderFontGlyph(const std::string& glyph);
    // Whether the emoji font draws `codePoint` (false when it cannot be opened).
    bool EmojiFontHas(std::uint32_t codePoint);
    // The text font in use: the build's own "Fonts/text" when it ships one, else Debian's.
    [[nodiscard]] static std::string TextFontPath();

    // Forgets every texture (the renderer lost them); fonts stay open.
    void DropTextures();

    [[nodiscard]] std::size_t textCount() const { return texts_.size(); }
    [[nodiscard]] std::size_t textBytes() const { return textBytes_; }
    [[nodiscard]] std::size_t glyphBytes() const { return glyphBytes_; }
    // Glyphs (each size copy one) and texts.
    [[nodiscard]] std::size_t textureCount() const { return glyphs_.size() + texts_.size(); }

  private:
    const CachedPicture* NativeGlyph(const std::string& glyph);
    SDL_Surface* RenderGlyph(const std::string& glyph);
    TTF_Font* EmojiFont();
    TTF_Font* CjkFont(int pointSize);
    SDL_Surface* RenderText(const std::string& text, int pointSize, int align, SDL_Color color,
                            bool& hasEmoji);
    SDL_Surface* RenderLine(const std::string& line, int pointSize, SDL_Color color,
                            bool& hasEmoji);
    // A run of emoji in a text: from their pictures when each has one, else the emoji font.
    SDL_Surface* RenderEmojiRun(const std::string& run, TTF_Font* emoji);
    void EvictTexts();
    void WarnOnce(const std::string& text);

    SDL_Renderer* renderer_;
    EmojiPictures pictures_;
    std::string textFontPath_ = TextFontPath();
    TTF_Font* emojiFont_ = nullptr;
    bool emojiFontFailed_ = false;
    struct SizedFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<int, SizedFont> cjkFonts_;
    std::set<int> failedSizes_;
    std::unordered_map<std::string, CachedPicture> glyphs_;
    std::size_t glyphBytes_ = 0;
    struct TextEntry {
        CachedPicture picture;
        std::list<std::string>::iterator lru;
    };
    std::unordered_map<std::string, TextEntry> texts_;
    std::list<std::string> lru_;  // most recent first
    std::size_t textBytes_ = 0;
    std::uint64_t useCounter_ = 0;
    std::set<std::string> warned_;
};

}  // namespace platform
