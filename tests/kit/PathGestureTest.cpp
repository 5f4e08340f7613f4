// The bot's path gestures: a drag through a list of points and a circle round a point, as
// the game sees them frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "kit/bot/BotActions.h"
#include "kit/bot/ScreenPoint.h"
#include "support/EngineFixture.h"

namespace {

class PathGestureTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& camera = world().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().localPosition = {0, 0, -10};
        camera.AddComponent<engine::Camera>();
        auto& thing = world().CreateObject("thing");
        thing.transform().localPosition = {1, -1, 0};
        thing_ = &thing;
    }
    // Runs the finger until the gesture ends; the world point of the primary pointer each frame
    // it was down, and whether it began and ended once each.
    std::vector<engine::Vec2> Play() {
        std::vector<engine::Vec2> points;
        int downs = 0, ups = 0;
        for (int frame = 0; frame < 2000 && (finger_.busy() || finger_.down()); ++frame) {
            finger_.Frame(1.0f / 60);
            Frames(1);
            const engine::Pointer* p = eng().input().primary();
            if (!p) continue;
            downs += p->began;
            ups += p->ended;
            if (p->held || p->ended) points.push_back(*bot::ScreenToWorld(p->screen));
        }
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(ups, 1);
        return points;
    }
    bot::Finger finger_;
    bot::BotActions act_{finger_};
    engine::GameObject* thing_ = nullptr;
};

TEST_F(PathGestureTest, ADragAlongAPathPassesEveryPointAtOneSpeed) {
    const std::vector<engine::Vec2> path = {{1, -1}, {4, -1}, {4, 2}, {-3, 2}};
    ASSERT_TRUE(act_.DragAlong(path, 1.3f));
    const std::vector<engine::Vec2> seen = Play();
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front().x, 1, 1e-3);
    EXPECT_NEAR(seen.back().x, -3, 1e-3);
    for (const engine::Vec2 corner : path) {
        float nearest = 1e9f;
        for (const engine::Vec2 p : seen)
            nearest = std::min(nearest, engine::Vec2::Distance(p, corner));
        EXPECT_LT(nearest, 1e-3f) << corner.x << ", " << corner.y;
    }
    // 13 units in 1.3 s: about 78 frames of sliding at one speed, never a jump.
    EXPECT_GT(seen.size(), 75u);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LT(engine::Vec2::Distance(seen[i - 1], seen[i]), 0.25f);
    // Off the screen: refused, nothing done.
    EXPECT_FALSE(act_.DragAlong({{1, -1}, {30, 0}}));
    EXPECT_FALSE(finger_.busy());
}

TEST_F(PathGestureTest, ACircleGoesRoundTheCentreTheWayAsked) {
    const engine::Vec2 centre{1, 0};
    for (const bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise);
        ASSERT_TRUE(act_.Circle(*thing_, centre, 1.5f, clockwise, 1));
        const std::vector<engine::Vec2> seen = Play();
        // Signed angle swept, summed frame by frame.
        float swept = 0;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            const engine::Vec2 a = seen[i - 1] - centre, b = seen[i] - centre;
            swept += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * engine::kRadToDeg;
            EXPECT_NEAR(b.Length(), 1, 0.05f);
        }
        EXPECT_NEAR(swept, clockwise ? -540 : 540, 2);
    }
}

}  // namespace
