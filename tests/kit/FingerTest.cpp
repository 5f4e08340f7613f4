// The bot's finger plays a stroke along a path as a child's finger would: one press, one move
// per frame along each leg in turn, a short rest and one release.
#include <gtest/gtest.h>

#include <vector>

#include "kit/bot/Finger.h"
#include "support/EngineFixture.h"

namespace {

class FingerTest : public EngineTest {};

TEST_F(FingerTest, DragAlongSlidesEveryLegInTurnAndLetsGoAtTheEnd) {
    bot::Finger finger;
    const engine::Vec2 start{100, 500};
    const std::vector<bot::TouchTarget> path = {bot::TouchTarget::At({100, 300}),
                                                bot::TouchTarget::At({400, 300})};
    finger.DragAlong(bot::TouchTarget::At(start), path, 0.1f, 0.05f);
    std::vector<engine::Vec2> seen;
    int presses = 0, releases = 0;
    for (int frame = 0; frame < 60 && (finger.busy() || frame == 0); ++frame) {
        finger.Frame(1.0f / 60);
        Frames(1);
        const engine::Pointer* p = eng().input().primary();
        if (!p) continue;
        presses += p->began;
        releases += p->ended;
        seen.push_back(p->screen);
    }
    EXPECT_FALSE(finger.busy());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    ASSERT_GE(seen.size(), 10u);
    EXPECT_EQ(seen.front(), start);
    EXPECT_EQ(seen.back(), (engine::Vec2{400, 300}));
    // Up the first leg (x stays), then along the second (y stays): never a jump between them.
    bool turned = false;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const engine::Vec2 d = seen[i] - seen[i - 1];
        if (d.x != 0) turned = true;
        if (turned) {
            EXPECT_FLOAT_EQ(seen[i].y, 300);
        } else {
            EXPECT_LE(d.y, 0);
        }
        EXPECT_LT(d.Length(), 160);
    }
    EXPECT_TRUE(turned);
}

}  // namespace
