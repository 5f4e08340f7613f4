/*
 * Turns glyphs and texts into SDL textures and keeps them, so that drawing the same thing again
 * costs a lookup and no font work. Glyph gets the full-size picture from NativeGlyph and may
 * derive a smaller copy; Text looks up text, size and alignment and on a miss goes through
 * RenderText and RenderLine, which joins pieces of text font and emoji. The render steps pass on
 * surfaces that the receiver must free, while textures belong to the cache. Returned pointers lead
 * into the maps and hold only until a later call drops the entry. Glyphs are dropped all together,
 * texts one by one, least recently used first.
 */
#include "platform/TextCache.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// The emoji font's one bitmap strike; any size asked gives it, this one is the usual.
constexpr int kEmojiPointSize = 109;
// Fallback glyphs from the CJK font are rendered about as high as an emoji.
constexpr int kGlyphPointSize = 108;
// Limits all entries of glyphs_: halved copies and glyphs that could not be drawn take a place
// too.
constexpr std::size_t kMaxGlyphs = 1024;
constexpr std::size_t kMaxCjkFonts = 8;
constexpr SDL_Color kWhiteColor{255, 255, 255, 255};

// Sides below 1 are raised to 1, so halving a picture 1 pixel wide (1 / 2 = 0) still yields a
// surface.
SDL_Surface* NewSurface(int w, int h) {
    // Zeroed: fully transparent.
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                          SDL_PIXELFORMAT_ARGB8888);
}

// Takes over `s`: the caller goes on with the result alone, which is `s` itself, a converted copy,
// or null when rendering or converting failed. The common format matters because
// SDL_SoftStretchLinear refuses two surfaces of different formats.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

// The surface stays the caller's, who still reads its size and then frees it.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// ARGB8888 takes four bytes per pixel, so a 128 x 128 picture counts as 65,536 bytes.
std::size_t PictureBytes(const CachedPicture& picture) {
    return static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
}

// Alpha is left out: a colour that differs only in alpha does not cause a new rendering.
bool SameRgb(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

// Textures have to go while the renderer exists and fonts while SDL_ttf runs, so the cache must be
// destroyed before both.
TextCache::~TextCache() {
    DropTextures();
    for (auto& [size, f] : cjkFonts_) TTF_CloseFont(f.font);
    if (emojiFont_) TTF_CloseFont(emojiFont_);
}

// Pointers handed out by Glyph and Text are invalid afterwards. Glyphs remembered as missing are
// forgotten too and get another try, while failed fonts stay marked as failed.
void TextCache::DropTextures() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
    glyphBytes_ = 0;
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.picture.texture);
    texts_.clear();
    lru_.clear();
    textBytes_ = 0;
}

// The whole message is the key, so a warning appears again only when its wording differs.
void TextCache::WarnOnce(const std::string& text) {
    if (warned_.insert(text).second) engine::LogWarning(text);
}

std::string TextCache::TextFontPath() {
    return engine::Resources::Get()
        .Resolve("Fonts/text", {".ttf", ".otf", ".ttc"})
        .value_or(kCjkFontPath);
}

// A failed open is remembered; otherwise the file would be tried again for each glyph asked for.
TTF_Font* TextCache::EmojiFont() {
    if (emojiFont_ || emojiFontFailed_) return emojiFont_;
    emojiFont_ = TTF_OpenFont(kEmojiFontPath, kEmojiPointSize);
    if (!emojiFont_) {
        emojiFontFailed_ = true;
        WarnOnce(std::string("cannot open the emoji font ") + kEmojiFontPath + ": " +
                 TTF_GetError());
    }
    return emojiFont_;
}

// The font stays the cache's, and a later call for another size may close it. Use the result at
// once and do not store it.
TTF_Font* TextCache::CjkFont(int pointSize) {
    pointSize = std::clamp(pointSize, 4, kMaxPointSize);
    if (auto it = cjkFonts_.find(pointSize); it != cjkFonts_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.font;
    }
    if (failedSizes_.count(pointSize)) return nullptr;
    TTF_Font* font = TTF_OpenFont(textFontPath_.c_str(), pointSize);
    if (!font) {
        failedSizes_.insert(pointSize);
        WarnOnce("cannot open the text font " + textFontPath_ + ": " + TTF_GetError());
        return nullptr;
    }
    // Evicting after the open means a failed open costs no cached font; evicting before the insert
    // means the new font cannot be the one picked.
    if (cjkFonts_.size() >= kMaxCjkFonts) {
        auto oldest = std::min_element(
            cjkFonts_.begin(), cjkFonts_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        cjkFonts_.erase(oldest);
    }
    cjkFonts_[pointSize] = {font, ++useCounter_};
    return font;
}

bool TextCache::EmojiFontHas(std::uint32_t codePoint) {
    TTF_Font* emoji = EmojiFont();
    return emoji && TTF_GlyphIsProvided32(emoji, codePoint);
}

// A picture that is listed but fails to load falls through to the fonts.
SDL_Surface* TextCache::RenderGlyph(const std::string& glyph) {
    if (pictures_.Has(glyph))
        if (SDL_Surface* picture = pictures_.Load(glyph)) return picture;
    return RenderFontGlyph(glyph);
}

// The first code point alone picks the font; the whole string, with whatever follows, is then
// rendered by it in white.
SDL_Surface* TextCache::RenderFontGlyph(const std::string& glyph) {
    std::size_t pos = 0;
    const std::uint32_t first = NextCodePoint(glyph, pos);
    // Plain ASCII (digits, '#', '*') exists in the emoji font only as keycap parts.
    TTF_Font* emoji = first >= 0x80 ? EmojiFont() : nullptr;
    if (emoji && TTF_GlyphIsProvided32(emoji, first))
        return ToArgb(TTF_RenderUTF8_Blended(emoji, glyph.c_str(), kWhiteColor));
    if (TTF_Font* cjk = CjkFont(kGlyphPointSize); cjk && TTF_GlyphIsProvided32(cjk, first))
        return ToArgb(TTF_RenderUTF8_Blended(cjk, glyph.c_str(), kWhiteColor));
    return nullptr;
}

// A glyph that cannot be drawn is stored with a null texture, so later calls answer null from the
// map without rendering again.
const CachedPicture* TextCache::NativeGlyph(const std::string& glyph) {
    if (auto it = glyphs_.find(glyph); it != glyphs_.end())
        return it->second.texture ? &it->second : nullptr;
    // Emptying the map invalidates the pointers of earlier calls and removes the halved copies as
    // well, since they share the map and the byte count.
    if (glyphs_.size() >= kMaxGlyphs || glyphBytes_ >= kMaxGlyphBytes) {
        // Starting again costs a scene's few glyphs once; tracking use per glyph would cost
        // every glyph drawn.
        for (auto& [key, g] : glyphs_)
            if (g.texture) SDL_DestroyTexture(g.texture);
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    CachedPicture picture;
    if (SDL_Surface* surface = RenderGlyph(glyph)) {
        picture.texture = MakeTexture(renderer_, surface);
        picture.width = surface->w;
        picture.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (!picture.texture) WarnOnce("missing glyph: " + glyph);
    glyphBytes_ += PictureBytes(picture);
    auto [it, inserted] = glyphs_.emplace(glyph, picture);
    return it->second.texture ? &it->second : nullptr;
}

const CachedPicture* TextCache::Glyph(const std::string& glyph, float heightPixels) {
    const CachedPicture* native = NativeGlyph(glyph);
    if (!native) return nullptr;
    int halvings = 0;
    // Halves while the result is still at least as high as asked, at least 8 pixels, and at most
    // four times. For a glyph 128 high and 30 asked: 64 and 32 are high enough, 16 is not, so two
    // halvings give the copy 32 high.
    for (int h = native->height; h / 2 >= heightPixels && h / 2 >= 8 && halvings < 4; h /= 2)
        ++halvings;
    if (halvings == 0) return native;
    // The control character keeps a copy's key apart from the plain glyph strings in the same map.
    const std::string key = glyph + '\x1f' + std::to_string(halvings);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second.texture ? &it->second : native;
    // Rendered anew because NativeGlyph freed its surface once the texture was made. Going down by
    // halves lets each linear pass take in all source pixels, where one big step would skip some.
    SDL_Surface* surface = RenderGlyph(glyph);
    for (int i = 0; surface && i < halvings; ++i) {
        SDL_Surface* half = NewSurface(surface->w / 2, surface->h / 2);
        // If a step fails, `surface` ends up null: the loop stops and the entry is stored without
        // a texture, so calls for this size get the full-size picture.
        if (half && SDL_SoftStretchLinear(surface, nullptr, half, nullptr) != 0) {
            SDL_FreeSurface(half);
            half = nullptr;
        }
        SDL_FreeSurface(surface);
        surface = half;
    }
    CachedPicture picture;
    if (surface) {
        picture.texture = MakeTexture(renderer_, surface);
        picture.width = surface->w;
        picture.height = surface->h;
        SDL_FreeSurface(surface);
    }
    glyphBytes_ += PictureBytes(picture);
    // Inserting into an unordered_map does not move its elements, so `native` is still valid
    // below.
    auto [it, inserted] = glyphs_.emplace(key, picture);
    return it->second.texture ? &it->second : native;
}

// Cuts the line into runs of text and emoji, renders each run, then places the pieces side by side
// on one surface. Null when the text font cannot be opened at this size.
SDL_Surface* TextCache::RenderLine(const std::string& line, int pointSize, SDL_Color color,
                                   bool& hasEmoji) {
    TTF_Font* cjk = CjkFont(pointSize);
    if (!cjk) return nullptr;
    // An empty line still gets the font's full height, so blank lines keep their space in a longer
    // text.
    if (line.empty()) return NewSurface(1, TTF_FontHeight(cjk));
    // Split into runs of one font each.
    struct Run {
        bool emoji;
        std::string text;
    };
    std::vector<Run> runs;
    TTF_Font* emoji = nullptr;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = pos;
        const std::uint32_t cp = NextCodePoint(line, pos);
        // The text font comes first: a code point counts as emoji only when it is not ASCII, the
        // text font lacks it, and a picture or the emoji font has it. One found nowhere stays in a
        // text run. Code points that attach to the one before stay in its run, or they would be
        // drawn on their own.
        bool isEmoji = false;
        if (AttachesToPrevious(cp) && !runs.empty()) {
            isEmoji = runs.back().emoji;
        } else if (cp >= 0x80 && !TTF_GlyphIsProvided32(cjk, cp)) {
            isEmoji = pictures_.Has(line.substr(start, pos - start));
            if (!isEmoji) {
                // Opened only when no picture matches, so `emoji` can still be null when it
                // reaches RenderEmojiRun.
                if (!emoji) emoji = EmojiFont();
                isEmoji = emoji && TTF_GlyphIsProvided32(emoji, cp);
            }
        }
        if (runs.empty() || runs.back().emoji != isEmoji) runs.push_back({isEmoji, {}});
        runs.back().text.append(line, start, pos - start);
    }
    if (runs.size() == 1 && !runs[0].emoji)
        return ToArgb(TTF_RenderUTF8_Blended(cjk, line.c_str(), color));

    // Set but never cleared, so one emoji in any line marks a whole multi-line text.
    hasEmoji = true;
    const int lineHeight = TTF_FontHeight(cjk);
    std::vector<SDL_Surface*> pieces;
    std::vector<SDL_Rect> places;
    int x = 0;
    // The pieces are collected first because the width of the output is known only after the last
    // run. A run that fails is left out without a gap.
    for (const Run& run : runs) {
        SDL_Surface* s = run.emoji ? RenderEmojiRun(run.text, emoji)
                                   : ToArgb(TTF_RenderUTF8_Blended(cjk, run.text.c_str(), color));
        if (!s) continue;
        SDL_Rect place{x, 0, s->w, s->h};
        if (run.emoji) {
            // Emoji come at their one bitmap size: scale them to the text's size.
            place.h = pointSize;
            place.w = s->h > 0 ? s->w * pointSize / s->h : pointSize;
            place.y = (lineHeight - place.h) / 2;
        }
        x += place.w;
        pieces.push_back(s);
        places.push_back(place);
    }
    SDL_Surface* out = NewSurface(x, lineHeight);
    for (std::size_t i = 0; out && i < pieces.size(); ++i) {
        // Copies colour and alpha as they are. Blending onto the transparent surface would
        // multiply the colour by its alpha here and again when drawn, which darkens soft edges.
        SDL_SetSurfaceBlendMode(pieces[i], SDL_BLENDMODE_NONE);
        if (places[i].w == pieces[i]->w && places[i].h == pieces[i]->h) {
            SDL_BlitSurface(pieces[i], nullptr, out, &places[i]);
        } else {
            SDL_SoftStretchLinear(pieces[i], nullptr, out, &places[i]);
        }
    }
    for (SDL_Surface* s : pieces) SDL_FreeSurface(s);
    return out;
}

SDL_Surface* TextCache::RenderEmojiRun(const std::string& run, TTF_Font* emoji) {
    // One picture per emoji with the code points that attach to it.
    std::vector<SDL_Surface*> pictures;
    std::size_t pos = 0;
    while (pos < run.size()) {
        const std::size_t start = pos;
        (void)NextCodePoint(run, pos);
        // `next` reads one code point ahead; `pos` follows only if that one attaches, so the code
        // point that ends the group is read again as the start of the next.
        std::size_t next = pos;
        while (next < run.size() && AttachesToPrevious(NextCodePoint(run, next))) pos = next;
        SDL_Surface* picture = pictures_.Load(std::string_view(run).substr(start, pos - start));
        if (!picture) break;
        pictures.push_back(picture);
    }
    if (pos < run.size()) {
        for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
        // RenderLine passes null when it recognised the emoji by their pictures, so the font is
        // opened here if needed.
        if (!emoji) emoji = EmojiFont();
        return emoji ? ToArgb(TTF_RenderUTF8_Blended(emoji, run.c_str(), kWhiteColor)) : nullptr;
    }
    // All pictures are scaled to the tallest: beside one 128 high, a 64 x 64 picture takes 64 *
    // 128 / 64 = 128 pixels of width.
    int height = 0;
    for (SDL_Surface* p : pictures) height = std::max(height, p->h);
    int width = 0;
    for (SDL_Surface* p : pictures) width += p->h > 0 ? p->w * height / p->h : 0;
    SDL_Surface* out = NewSurface(width, height);
    int x = 0;
    for (SDL_Surface* p : pictures) {
        // The same integer formula as in the sum above, so the pieces fill `out` exactly.
        SDL_Rect place{x, 0, p->h > 0 ? p->w * height / p->h : 0, height};
        SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
        if (out) SDL_SoftStretchLinear(p, nullptr, out, &place);
        x += place.w;
        SDL_FreeSurface(p);
    }
    return out;
}

// Renders each line by itself and stacks them. A newline at the end adds an empty last line, and a
// line that cannot be rendered takes no height.
SDL_Surface* TextCache::RenderText(const std::string& text, int pointSize, int align,
                                   SDL_Color color, bool& hasEmoji) {
    if (text.find('\n') == std::string::npos) return RenderLine(text, pointSize, color, hasEmoji);
    std::vector<SDL_Surface*> lines;
    std::size_t start = 0;
    while (true) {
        const auto nl = text.find('\n', start);
        const std::string line =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (SDL_Surface* s = RenderLine(line, pointSize, color, hasEmoji)) lines.push_back(s);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    int w = 0, h = 0;
    for (SDL_Surface* s : lines) {
        w = std::max(w, s->w);
        h += s->h;
    }
    SDL_Surface* out = lines.empty() ? nullptr : NewSurface(w, h);
    int y = 0;
    for (SDL_Surface* s : lines) {
        if (out) {
            SDL_Rect place{align < 0 ? 0 : (align > 0 ? w - s->w : (w - s->w) / 2), y, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &place);
        }
        y += s->h;
        SDL_FreeSurface(s);
    }
    return out;
}

const CachedPicture* TextCache::Text(const std::string& text, int pointSize, int align,
                                     SDL_Color color) {
    pointSize = std::clamp(pointSize, 4, kMaxPointSize);
    // The colour is not part of the key: pictures without emoji are white and tinted when drawn,
    // so one entry serves every colour.
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pointSize);
    key += '\x1f';
    key += std::to_string(align);
    if (auto it = texts_.find(key); it != texts_.end()) {
        CachedPicture& p = it->second.picture;
        if (p.tintable || SameRgb(p.renderedColor, color)) {
            // Moving the node by splice keeps the iterator stored in the entry valid.
            lru_.splice(lru_.begin(), lru_, it->second.lru);
            return &p;
        }
        // Emoji text in a new colour: render again below.
        SDL_DestroyTexture(p.texture);
        // `p` refers into the entry at `it`, so size and list position are read before the entry
        // is erased.
        textBytes_ -= static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
        lru_.erase(it->second.lru);
        texts_.erase(it);
    }
    bool hasEmoji = false;
    // White is tried first because only rendering shows whether the text holds emoji. If it does,
    // the text is rendered a second time in the asked colour.
    SDL_Surface* surface = RenderText(text, pointSize, align, kWhiteColor, hasEmoji);
    SDL_Color rendered = kWhiteColor;
    if (surface && hasEmoji) {
        SDL_FreeSurface(surface);
        surface = RenderText(text, pointSize, align, color, hasEmoji);
        rendered = color;
    }
    // Failures are not cached, so the next call tries again; a size whose font did not open is
    // turned down quickly in CjkFont.
    if (!surface) return nullptr;
    CachedPicture picture;
    picture.texture = MakeTexture(renderer_, surface);
    picture.width = surface->w;
    picture.height = surface->h;
    picture.tintable = !hasEmoji;
    picture.renderedColor = rendered;
    SDL_FreeSurface(surface);
    if (!picture.texture) {
        WarnOnce("cannot draw text \"" + text + "\": " + SDL_GetError());
        return nullptr;
    }
    // The key goes to the front of the list before the entry is made, because the entry stores an
    // iterator to it. Both sides must be added and removed together.
    lru_.push_front(key);
    textBytes_ += PictureBytes(picture);
    auto [it, inserted] = texts_.emplace(std::move(key), TextEntry{picture, lru_.begin()});
    EvictTexts();
    return &it->second.picture;
}

// Drops texts from the back of the list until count and bytes are within limits. A single text
// over the byte limit, such as 1920 x 1080 with 8,294,400 bytes against 6,291,456, stays until the
// next new one pushes it out.
void TextCache::EvictTexts() {
    // Never the newest entry: it is about to be drawn.
    while (lru_.size() > 1 && (texts_.size() > kMaxTexts || textBytes_ > kMaxTextBytes)) {
        auto it = texts_.find(lru_.back());
        if (it != texts_.end()) {
            SDL_DestroyTexture(it->second.picture.texture);
            textBytes_ -= PictureBytes(it->second.picture);
            texts_.erase(it);
        }
        lru_.pop_back();
    }
}

}  // namespace platform
