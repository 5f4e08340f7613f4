// Screenshots of a drawn frame: headless (offscreen) and windowed (dummy video driver) give
// the same 1280 x 720 picture, with shapes, render targets, glyphs and text where expected.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/HeadlessPlatform.h"
#include "platform/PlatformFactory.h"
#include "platform/PngImage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A screen-space item, the way interface widgets submit theirs.
class ScreenBox : public EngineSystem {
  public:
    // Puts a 200 x 200 blue box around logical pixel (1700, 150), in the same 1920 x 1080 space
    // the world is laid out in. Two thirds of that is (1133, 100), where ExpectScene looks for
    // blue.
    void Draw(DrawList& frame) override {
        DrawItem item;
        item.space = DrawSpace::Screen;
        item.transform = {1, 0, 0, 1, 1700, 150};
        item.size = {200, 200};
        item.color = Color::Hex(0x0000FF);
        frame.Add(item);
    }
};

// Pixels hold red, green and blue from bit 23 down, the same order as the colours given to Near.
// Whatever sits above bit 23 is ignored by these three helpers.
int Red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
int Green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
int Blue(std::uint32_t p) {
    return p & 0xFF;
}
// Compares channel by channel in signed ints, so a shortfall stays a small number: red 250 against
// 255 differs by 5, within the default 12. One channel out of range is enough to fail.
bool Near(std::uint32_t p, unsigned rgb, int tolerance = 12) {
    return std::abs(Red(p) - static_cast<int>((rgb >> 16) & 0xFF)) <= tolerance &&
           std::abs(Green(p) - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
           std::abs(Blue(p) - static_cast<int>(rgb & 0xFF)) <= tolerance;
}
// Distance between the strongest and the weakest channel. Grey, black and white give 0 and the
// background 0xFFF4E0 gives 255 - 224 = 31, well under the 100 that ExpectScene asks of an emoji
// pixel.
int Saturation(std::uint32_t p) {
    return std::max({Red(p), Green(p), Blue(p)}) - std::min({Red(p), Green(p), Blue(p)});
}

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The logger is shared by the whole process: a message left by an earlier test could
        // satisfy the Contains check in AnUnwritablePathFailsCleanly.
        Logger::Get().ClearMemory();
        Preferences::Get().CloseForTests();
        // The process id keeps test programs that run at the same time out of each other's folder,
        // which TearDown deletes with everything in it.
        dir_ = fs::temp_directory_path() / ("sushi-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Builds the test scene on `platform` and takes one screenshot.
    bool Shoot(std::unique_ptr<Platform> platform, const std::string& path) {
        // The engine takes over the platform and ends with this call, so a second Shoot builds the
        // same scene in a new world.
        Engine eng(std::move(platform));
        World& w = eng.world();
        auto& red = w.CreateObject("red").AddComponent<SpriteRenderer>();
        red.transform().localPosition = {-4, 2, 0};
        red.size = {2, 2};
        red.color = Color::Hex(0xFF0000);

        // The target's 64 x 64 pixels cover 2 x 2 world units around (4, -2). The stamp is given
        // in world coordinates too, so the same centre puts it in the middle of the target, and
        // the sprite below shows the target over that same area.
        auto target = std::make_shared<RenderTarget>(64, 64, Vec2{4, -2}, Vec2{2, 2});
        DrawItem stamp;
        stamp.shape = ShapeKind::Circle;
        stamp.transform = {1, 0, 0, 1, 4, -2};
        stamp.color = Color::Hex(0x00C000);
        target->Paint(stamp);
        auto& mask = w.CreateObject("mask").AddComponent<SpriteRenderer>();
        mask.SetRenderTarget(target);
        mask.transform().localPosition = {4, -2, 0};
        mask.size = {2, 2};

        // A target that starts from a colour shows it before anything is painted.
        auto sheet = std::make_shared<RenderTarget>(32, 32, Vec2{6, -3.5f}, Vec2{1, 1});
        sheet->SetBackground(Color::Hex(0x8000FF));
        auto& sheetSprite = w.CreateObject("sheet").AddComponent<SpriteRenderer>();
        sheetSprite.SetRenderTarget(sheet);
        sheetSprite.transform().localPosition = {6, -3.5f, 0};

        // Clipped to the world above y = -2: only its upper half shows.
        auto& clipped = w.CreateObject("clipped").AddComponent<SpriteRenderer>();
        clipped.transform().localPosition = {-4, -2, 0};
        clipped.size = {2, 2};
        clipped.color = Color::Hex(0xFF00FF);
        // The clip runs from x = -10 to 10 and from y = -2 up to 8. The square spans y = -3 to -1,
        // so the part from -2 to -1 is left.
        clipped.clip = {true, -10, -2, 20, 10};

        auto& sushi = w.CreateObject("sushi").AddComponent<SpriteRenderer>();
        sushi.SetGlyph("🍣");
        sushi.size = {2, 2};
        auto& title = w.CreateObject("title").AddComponent<SpriteRenderer>();
        title.SetText("寿司小店");
        title.textHeight = 0.8f;
        title.color = kBlack;
        title.size = {6, 1};
        title.transform().localPosition = {0, -3.5f, 0};
        // Creates the system in this engine, so that its Draw adds the box to the frame.
        eng.System<ScreenBox>();

        // The request must come before the Step that draws the frame, and the result is known only
        // after it.
        eng.RequestScreenshot(path);
        eng.Step();
        return eng.lastScreenshotOk();
    }

    void ExpectScene(const platform::PngImage& img) {
        // Checked first, and fatally, because the pixel positions below are worked out for exactly
        // this size.
        ASSERT_EQ(img.width, 1280);
        ASSERT_EQ(img.height, 720);
        // World (-4, 2) is logical pixel (560, 340): 2/3 of that in a 1280 x 720 picture.
        EXPECT_TRUE(Near(img.At(373, 227), 0xFF0000)) << std::hex << img.At(373, 227);
        // The square is 2 units wide, 133 picture pixels, so its edges lie 67 from the centre: 50
        // is still inside it and 80 is already background.
        EXPECT_TRUE(Near(img.At(373 + 50, 227 - 50), 0xFF0000));
        EXPECT_TRUE(Near(img.At(373 + 80, 227), 0xFFF4E0));
        EXPECT_TRUE(Near(img.At(1133, 100), 0x0000FF));
        // The render target: its stamp in the middle, transparent around it.
        EXPECT_TRUE(Near(img.At(907, 493), 0x00C000, 24)) << std::hex << img.At(907, 493);
        // 56 pixels are 0.84 units, inside the sprite's square but in its corner, beyond the
        // circle. A target with an opaque ground would hide the background colour here.
        EXPECT_TRUE(Near(img.At(907 + 56, 493 + 56), 0xFFF4E0));
        // World (6, -3.5) is logical (1560, 890), which gives (1040, 593). Nothing was painted on
        // this target, so the colour can come only from SetBackground.
        EXPECT_TRUE(Near(img.At(1040, 593), 0x8000FF, 24)) << std::hex << img.At(1040, 593);
        // The clipped square: its upper half drawn, its lower half not.
        EXPECT_TRUE(Near(img.At(373, 493 - 30), 0xFF00FF)) << std::hex << img.At(373, 463);
        // 30 pixels are 0.45 units, so the two samples sit at y = -1.55 and y = -2.45, on either
        // side of the clip edge and both within the unclipped square.
        EXPECT_TRUE(Near(img.At(373, 493 + 30), 0xFFF4E0)) << std::hex << img.At(373, 523);
        // The colour emoji in the middle and the dark title below it.
        int colourful = 0, dark = 0;
        // The emoji has no position set and so sits at the world's origin, the centre of the
        // picture. Strongly coloured pixels are counted, not compared one by one, since the exact
        // drawing depends on the font.
        for (int y = 360 - 60; y < 360 + 60; ++y)
            for (int x = 640 - 60; x < 640 + 60; ++x) colourful += Saturation(img.At(x, y)) > 100;
        // The 300 x 50 window lies inside the title's box of 6 x 1 units, 400 x 67 pixels. The
        // background's red is 255, so a red below 60 comes from the black letters.
        for (int y = 593 - 25; y < 593 + 25; ++y)
            for (int x = 640 - 150; x < 640 + 150; ++x) dark += Red(img.At(x, y)) < 60;
        EXPECT_GT(colourful, 500);
        EXPECT_GT(dark, 500);
    }

    fs::path dir_;
};

// The headless picture is checked on its own first and then serves as the reference for the
// windowed one.
TEST_F(ScreenshotTest, HeadlessAndWindowedPicturesShowTheFrame) {
    const std::string headlessPath = (dir_ / "headless.png").string();
    ASSERT_TRUE(Shoot(std::make_unique<platform::HeadlessPlatform>(), headlessPath));
    const auto headless = platform::LoadPng(headlessPath);
    ASSERT_TRUE(headless);
    ExpectScene(*headless);

    std::string error;
    auto window = platform::CreatePlatform(false, error);
    // By now the headless checks have run, so a machine that cannot open a window still tests that
    // half.
    if (!window) GTEST_SKIP() << "no window here: " << error;
    const std::string windowPath = (dir_ / "window.png").string();
    ASSERT_TRUE(Shoot(std::move(window), windowPath));
    const auto windowed = platform::LoadPng(windowPath);
    ASSERT_TRUE(windowed);
    ExpectScene(*windowed);
    int differing = 0;
    // ExpectScene samples only a few places; this pass compares the whole pictures. The mask drops
    // the top byte, leaving the plain colour Near expects.
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            differing += !Near(windowed->At(x, y), headless->At(x, y) & 0xFFFFFF, 16);
    // Fewer than 9216 pixels, one in a hundred, may differ by more than 16 in a channel. That
    // leaves room for small differences along edges but not for a missing or shifted shape.
    EXPECT_LT(differing, 1280 * 720 / 100);
}

TEST_F(ScreenshotTest, EmojiPicturesTakeTheirColourLikeShapes) {
    // Pairs of the same glyph, plain above and greyed (0.5) below: upright, turned and flipped,
    // and skewed (turned under a squashed parent), each way the drawer has of drawing a picture.
    const std::string path = (dir_ / "tint.png").string();
    {
        Engine eng(std::make_unique<platform::HeadlessPlatform>());
        World& w = eng.world();
        auto& squashed = w.CreateObject("squashed");
        // Squashing only y makes a child's 30 degree turn come out skewed, which a turn and a
        // scale of the child alone would not give.
        squashed.transform().localScale = {1, 0.6f, 1};
        for (int way = 0; way < 3; ++way) {
            for (int grey = 0; grey < 2; ++grey) {
                GameObject* parent = way == 2 ? &squashed : nullptr;
                auto& fish = w.CreateObject("fish", parent).AddComponent<SpriteRenderer>();
                fish.SetGlyph("🐟");
                fish.size = {2.4f, 2.4f};
                const float y = grey ? -2.0f : 2.0f;
                // The three ways stand at x = -5, 0 and 5. For the third the parent's scale also
                // applies to the position, so y = 2 ends up at 1.2 in the world.
                fish.transform().SetPosition({-5.0f + 5.0f * static_cast<float>(way), y, 0});
                if (way >= 1) fish.transform().localEulerAngles = {0, 0, 30};
                if (way == 1) fish.transform().localScale = {-1, 1, 1};
                if (grey) fish.color = Color{0.5f, 0.5f, 0.5f, 1};
            }
        }
        eng.RequestScreenshot(path);
        eng.Step();
        ASSERT_TRUE(eng.lastScreenshotOk());
    }
    const auto img = platform::LoadPng(path);
    ASSERT_TRUE(img);
    // Mean brightness of the glyph's pixels (those off the background) around a world point.
    auto brightness = [&](float wx, float wy) {
        // The inverse of the camera's view, 19.2 x 10.8 units with y up: world (-5, 2) gives 4.6 /
        // 19.2 * 1280 = 306 and 3.4 / 10.8 * 720 = 226.
        const int cx = static_cast<int>((wx + 9.6f) / 19.2f * 1280);
        const int cy = static_cast<int>((5.4f - wy) / 10.8f * 720);
        double sum = 0;
        int n = 0;
        // The 140 pixel window fits within the glyph's 160. Even the squashed pair, with centres
        // near y = 280 and 440, is far enough apart that neither window reaches into the other.
        for (int y = cy - 70; y < cy + 70; ++y)
            for (int x = cx - 70; x < cx + 70; ++x) {
                const std::uint32_t p = img->At(x, y);
                if (Near(p, 0xFFF4E0, 30)) continue;
                sum += Red(p) + Green(p) + Blue(p);
                ++n;
            }
        // With too few pixels off the background there is no glyph to measure. The -1 then fails
        // the ASSERT_GT checks below instead of giving a meaningless ratio or a division by zero.
        return n > 500 ? sum / n : -1.0;
    };
    for (int way = 0; way < 3; ++way) {
        const float x = -5.0f + 5.0f * static_cast<float>(way);
        const float yScale = way == 2 ? 0.6f : 1.0f;
        const double plain = brightness(x, 2.0f * yScale);
        const double greyed = brightness(x, -2.0f * yScale);
        ASSERT_GT(plain, 0) << way;
        ASSERT_GT(greyed, 0) << way;
        // Halving the three channels halves their mean sum. A way of drawing that ignored the
        // colour would give a ratio near 1.
        EXPECT_NEAR(greyed / plain, 0.5, 0.1) << "way " << way;
    }
}

// The folder "no" is never created inside dir_, so the file cannot be opened for writing. The
// failure has to show in Shoot's result and in the log, and loading a file that isn't there has to
// give an empty result.
TEST_F(ScreenshotTest, AnUnwritablePathFailsCleanly) {
    EXPECT_FALSE(Shoot(std::make_unique<platform::HeadlessPlatform>(),
                       (dir_ / "no/such/dir/x.png").string()));
    EXPECT_TRUE(Logger::Get().Contains("screenshot failed"));
    EXPECT_FALSE(platform::LoadPng((dir_ / "missing.png").string()));
}

}  // namespace
