// The text drawing's texture caches stay within their memory bounds however many different
// texts and glyphs a long session draws, and what was just asked for is still there.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/TextCache.h"

using platform::TextCache;

namespace {

class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

TEST_F(TextCacheTest, ManyDifferentTextsAndGlyphsStayWithinTheMemoryBounds) {
    TextCache cache(renderer_);
    // Big texts, each different (a counter, a timer): far more than the bound holds.
    for (int i = 0; i < 600; ++i) {
        const std::string text = "金币 " + std::to_string(i) + " coins";
        ASSERT_NE(cache.Text(text, 160, 0, SDL_Color{255, 255, 255, 255}), nullptr) << i;
        EXPECT_LE(cache.textBytes(), TextCache::kMaxTextBytes + 1024u * 1024u) << i;
    }
    EXPECT_LE(cache.textCount(), TextCache::kMaxTexts);
    // The newest text is kept; asking again finds it without drawing anew.
    const auto* again = cache.Text("金币 599 coins", 160, 0, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, cache.Text("金币 599 coins", 160, 0, SDL_Color{255, 255, 255, 255}));

    // Every CJK character of a long range, each with a smaller copy.
    for (char32_t c = U'一'; c < U'一' + 700; ++c) {
        std::string glyph;
        glyph += static_cast<char>(0xE0 | (c >> 12));
        glyph += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        glyph += static_cast<char>(0x80 | (c & 0x3F));
        ASSERT_NE(cache.Glyph(glyph, 30), nullptr);
        EXPECT_LE(cache.glyphBytes(), TextCache::kMaxGlyphBytes + 256u * 1024u);
    }
}
