// The desktop window opens inside the screen's usable area, 16:9, whatever the screen.
#include <gtest/gtest.h>

#include "platform/SdlPlatform.h"
#include "platform/WindowShape.h"

namespace {

// Each expected size comes from the side that runs out first, at about 92% of it, with fractions
// dropped: 800 wide gives 736 x 414, and 700 high gives 1144 x 643. Only the large screen reaches
// the full 1280 x 720.
TEST(WindowShapeTest, ANewWindowFitsTheUsableScreenInItsProportions) {
    struct Case {
        const char* name;
        SDL_Rect usable;
        int width, height;  // expected size
    };
    const Case cases[] = {
        {"a large screen keeps 1280 x 720", {0, 0, 1920, 1050}, 1280, 720},
        {"800 x 600 less a panel", {0, 24, 800, 576}, 736, 414},
        {"a short wide screen", {0, 0, 1600, 700}, 1144, 643},
        {"a second screen to the right", {1920, 0, 1024, 740}, 942, 529},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SDL_Rect w = platform::FittedWindow(c.usable, platform::SdlPlatform::kWindowWidth,
                                                  platform::SdlPlatform::kWindowHeight);
        EXPECT_EQ(w.w, c.width);
        EXPECT_EQ(w.h, c.height);
        // Positions count from the desktop's origin, not the screen's: on the second screen a
        // window placed from x = 0 would miss the bound of 1920.
        EXPECT_GE(w.x, c.usable.x);
        EXPECT_GE(w.y, c.usable.y);
        EXPECT_LE(w.x + w.w, c.usable.x + c.usable.w);
        EXPECT_LE(w.y + w.h, c.usable.y + c.usable.h);
    }
}

}  // namespace
