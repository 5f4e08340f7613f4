// The script player's timing: which frame each injected touch reaches the game in, where it
// lands, and that a wait cannot hang on a stopped clock.
#include <gtest/gtest.h>

#include "bot/ScriptPlayer.h"
#include "engine/Camera.h"
#include "support/EngineFixture.h"

namespace {

class ScriptPlayerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& camera = world().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().localPosition = {2, 0, -10};
        camera.AddComponent<engine::Camera>();
    }
    std::unique_ptr<bot::ScriptPlayer> Script(const std::string& text) {
        std::string error;
        auto script = bot::ScriptPlayer::FromText(text, "test", error);
        EXPECT_TRUE(script) << error;
        if (script) script->AttachTo(eng());
        return script;
    }
    // Frames until the script is done, at most `limit`; -1 when it is not done by then.
    int FramesUntilDone(const bot::ScriptPlayer& script, int limit) {
        for (int f = 1; f <= limit; ++f) {
            Frames(1);
            if (script.done()) return f;
        }
        return -1;
    }
};

TEST_F(ScriptPlayerTest, TouchesArriveFrameByFrameAtTheWorldPoints) {
    auto script = Script("tap 2 0\npress 3 1\nmove 4 1\nrelease\n");
    const auto& input = eng().input();
    struct Expect {
        bool began, held, ended;
        engine::Vec2 screen;
    };
    // Frame 1 only queues the press; each later frame shows one step of the script.
    const Expect steps[] = {
        {true, true, false, {960, 540}},    // tap: press
        {false, false, true, {960, 540}},   // tap: release on the next frame
        {true, true, false, {1060, 440}},   // press 3 1
        {false, true, false, {1160, 440}},  // move 4 1
        {false, false, true, {1160, 440}},  // release where the finger is
    };
    Frames(1);
    for (const Expect& e : steps) {
        Frames(1);
        const engine::Pointer* p = input.primary();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->began, e.began);
        EXPECT_EQ(p->held, e.held);
        EXPECT_EQ(p->ended, e.ended);
        EXPECT_NEAR(p->screen.x, e.screen.x, 1e-3);
        EXPECT_NEAR(p->screen.y, e.screen.y, 1e-3);
    }
    Frames(1);
    EXPECT_TRUE(script->done());
    EXPECT_FALSE(script->failed()) << script->message();
}

TEST_F(ScriptPlayerTest, WaitsCountGameTimeAndNeverHangOnAStoppedClock) {
    struct Case {
        const char* text;
        float timeScale;
        int frames;  // frames until done (the first one only starts the wait)
    };
    const Case cases[] = {
        {"wait 2\n", 1.0f, 121},        {"wait 2\n", 0.5f, 241},
        {"wait 2\n", 0.0f, 60 * 7 + 1},  // 2 s + the grace of unscaled time
        {"wait-real 1\n", 0.0f, 61},    {"wait 0\nwait 0\n", 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" at time scale ") + std::to_string(c.timeScale));
        eng().clock().SetTimeScale(c.timeScale);
        auto script = Script(c.text);
        EXPECT_EQ(FramesUntilDone(*script, 1000), c.frames);
        EXPECT_FALSE(script->failed());
    }
}

// Waits on a clock that never runs again, one after another, still end: after a day of frames
// the script fails, naming the line it was on.
TEST_F(ScriptPlayerTest, NoScriptPlaysMoreThanADayOfFrames) {
    eng().clock().SetTimeScale(0);
    auto script = Script("wait 86400\nwait 86400\nwait 86400\n");
    EXPECT_EQ(FramesUntilDone(*script, static_cast<int>(bot::kMostScriptFrames) + 10),
              bot::kMostScriptFrames + 1);
    EXPECT_TRUE(script->failed());
    EXPECT_NE(script->message().find("line 1: the script has played 5184000 frames"),
              std::string::npos)
        << script->message();
}

TEST_F(ScriptPlayerTest, NamesFromTheScriptAreShownEscapedInFailures) {
    auto script = Script("tap-object \x1b[31mred\x1b[0m\n");
    ASSERT_EQ(FramesUntilDone(*script, 10), 1);
    EXPECT_TRUE(script->failed());
    EXPECT_NE(script->message().find("'\\x1b[31mred\\x1b[0m'"), std::string::npos)
        << script->message();
    EXPECT_EQ(script->message().find('\x1b'), std::string::npos);
}

}  // namespace
