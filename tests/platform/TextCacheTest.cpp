// The text drawing's texture caches stay within their memory bounds however many different
// texts and glyphs a long session draws, and what was just asked for is still there; the
// pictures and font a build ships of its own are used in place of the system's fonts.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/io/Resources.h"
#include "platform/EmojiPictures.h"
#include "platform/PngImage.h"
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

TEST(EmojiPicturesTest, PictureFilesAreNamedByCodePoints) {
    const struct {
        const char* glyph;
        const char* stem;
    } cases[] = {
        {"🐟", "1f41f"}, {"☁️", "2601"}, {"🏗️", "1f3d7"}, {"a🐟", ""}, {"\xEF\xB8\x8F", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::EmojiPictures::StemOf(c.glyph), c.stem) << c.glyph;
}

// A build that ships emoji pictures (the web build) draws glyphs and the emoji in texts from
// them, and its own text font, where the desktop uses its system fonts.
TEST_F(TextCacheTest, ShippedEmojiPicturesAndFontTakeThePlaceOfTheSystemFonts) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("sushi-emoji-" + std::to_string(::getpid()));
    fs::create_directories(root / "Emoji");
    fs::create_directories(root / "Fonts");
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(red, nullptr);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    ASSERT_TRUE(platform::SavePng(red, (root / "Emoji/1f41f.png").string()));
    SDL_FreeSurface(red);
    fs::copy_file(platform::kCjkFontPath, root / "Fonts/text.ttf");
    engine::Resources::Get().SetRoots({root.string()});
    {
        EXPECT_EQ(TextCache::TextFontPath(), (root / "Fonts/text.ttf").string());
        TextCache cache(renderer_);
        const auto* fish = cache.Glyph("🐟", 1000);
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->width, 20);
        EXPECT_EQ(fish->height, 10);
        // Without a picture the emoji font still draws it (about 128 pixels high).
        const auto* crab = cache.Glyph("🦀", 1000);
        ASSERT_NE(crab, nullptr);
        EXPECT_GT(crab->height, 100);
        // In a text the picture is scaled to the line: twice as wide as high.
        const auto* plain = cache.Text("鱼", 40, 0, SDL_Color{255, 255, 255, 255});
        const auto* mixed = cache.Text("鱼🐟", 40, 0, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(mixed, nullptr);
        EXPECT_FALSE(mixed->tintable);
        EXPECT_NEAR(mixed->width - plain->width, 80, 2);
    }
    engine::Resources::Get().ResetRoots();
    EXPECT_EQ(TextCache::TextFontPath(), platform::kCjkFontPath);
    fs::remove_all(root);
}
