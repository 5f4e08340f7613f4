// The mixer scene "和面": the bowl dragged onto the blender pours in, the lid closes, and the
// crank is turned by circling the finger clockwise; tables of finger paths check what turns it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/Station.h"
#include "stations/StationFixture.h"
#include "stations/sushi/mixer/Mincer.h"
#include "stations/sushi/mixer/MincerBow.h"
#include "stations/sushi/mixer/MixerNames.h"

namespace {

namespace mixer = stations::mixer;
using stations::mixer::Mincer;
using stations::mixer::MincerBow;
using MincerState = Mincer::MincerState;
using engine::Vec2;

// One step of a finger path round a centre: the angle (degrees, clockwise from the start
// angle when positive) and the distance from the centre.
struct Step {
    float degrees;
    float radius;
};

class MixerTest : public StationTest {
  protected:
    static constexpr float kDegreesPerFrame = 7.5f;  // a turn in 0.8 s

    void SetUp() override {
        StationTest::SetUp();
        Load(mixer::kSceneName);
    }
    Mincer& Blender() { return Mincer::Instance(); }
    MincerBow* Bowl() {
        engine::GameObject* bowl = Find(mixer::kBowl);
        return bowl ? bowl->GetComponent<MincerBow>() : nullptr;
    }
    Vec2 Hub() { return WorldOf(mixer::kCrankHub); }
    Vec2 Knob() { return WorldOf(mixer::kCrankKnob); }
    // The crank's own angle as drawn: the knob round the hub, -90 at the start of a turn.
    float DrawnCrankAngle() {
        const Vec2 v = Knob() - Hub();
        return std::atan2(v.y, v.x) * engine::kRadToDeg;
    }

    void PourTheBowl() {
        Drag(WorldOf(mixer::kBowl), WorldOf(mixer::kBlender));
        ASSERT_TRUE(RunUntil([&] { return Blender().mincerState == MincerState::mixing; }, 5));
    }

    // Presses at `centre` + radius at the start angle, then follows the steps (angles measured
    // clockwise from the start), and lets go.
    void Circle(Vec2 centre, float startDegrees, const std::vector<Step>& steps,
                bool release = true) {
        auto at = [&](const Step& s) {
            const float a = (startDegrees - s.degrees) * engine::kDegToRad;
            return centre + Vec2{std::cos(a), std::sin(a)} * s.radius;
        };
        eng().input().InjectDown(ScreenOf(at({0, steps.front().radius})));
        Frames(1);
        for (const Step& s : steps) {
            eng().input().InjectMove(ScreenOf(at(s)));
            Frames(1);
        }
        if (!release) return;
        eng().input().InjectUp(ScreenOf(at(steps.back())));
        Frames(1);
    }
    // `turns` round at radius 1, clockwise (or not), kDegreesPerFrame a frame.
    static std::vector<Step> Round(float turns, bool clockwise = true, float radius = 1) {
        std::vector<Step> steps;
        const int n = static_cast<int>(std::round(std::fabs(turns) * 360 / kDegreesPerFrame));
        for (int i = 1; i <= n; ++i)
            steps.push_back(
                {(clockwise ? 1.0f : -1.0f) * kDegreesPerFrame * static_cast<float>(i), radius});
        return steps;
    }
    // Clockwise turns with the radius swinging between 0.6 and 1.4 and a small step back
    // every eighth frame.
    static std::vector<Step> Wobbly(float turns) {
        std::vector<Step> steps;
        float a = 0;
        const int n = static_cast<int>(turns * 360 / kDegreesPerFrame);
        for (int i = 1; i <= n; ++i) {
            a += i % 8 == 0 ? -6.0f : kDegreesPerFrame + 1;
            steps.push_back({a, 1 + 0.4f * std::sin(static_cast<float>(i) * 0.35f)});
        }
        return steps;
    }
};

TEST_F(MixerTest, TheBowlLetGoOffTheBlenderGoesBackAndOnItPoursAndTheLidCloses) {
    MincerBow* bowl = Bowl();
    ASSERT_TRUE(bowl);
    const engine::Vec3 home = bowl->transform().position();
    Drag(home.xy(), home.xy() + Vec2{0, 3});
    EXPECT_EQ(bowl->bowState, MincerBow::BowState::idle);
    EXPECT_EQ(bowl->transform().position(), home);
    EXPECT_EQ(Blender().mincerState, MincerState::idle);

    // Turning the crank before the lid is on does nothing.
    Circle(Hub(), -90, Round(1.2f));
    EXPECT_FLOAT_EQ(Blender().angleMove, 0);

    Drag(home.xy(), WorldOf(mixer::kBlender));
    EXPECT_TRUE(Find(mixer::kBowl) == nullptr || Bowl()->bowState == MincerBow::BowState::pour);
    ASSERT_TRUE(RunUntil([&] { return Find(mixer::kBowl) == nullptr; }, 3));
    EXPECT_EQ(Blender().mincerState, MincerState::lidOn);
    EXPECT_TRUE(Find("内容"));
    ASSERT_TRUE(RunUntil([&] { return Blender().mincerState == MincerState::mixing; }, 2));
}

TEST_F(MixerTest, ClockwiseTravelTurnsTheCrankAndNothingElseDoes) {
    PourTheBowl();
    struct Case {
        std::string name;
        std::vector<Step> path;
        // Crank progress the path makes: all its clockwise travel but the frames that cross
        // the horizontal through the centre (a few per turn).
        float minDegrees, maxDegrees;
    };
    const std::vector<Case> cases = {
        {"a clean clockwise circle", Round(1), 330, 360},
        {"a wobbly clockwise circle", Wobbly(1), 300, 360},
        {"a reversed circle", Round(1, false), 0, 0},
        {"a drag that stops halfway round", Round(0.5f), 170, 181},
        {"clockwise a quarter, then back a quarter",
         [] {
             std::vector<Step> s = Round(0.25f);
             for (const Step& back : Round(0.25f, false)) s.push_back({90 + back.degrees, 1});
             return s;
         }(),
         80, 91},
        {"a bigger circle round the same centre", Round(0.5f, true, 2.5f), 170, 181},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Blender().angleMove = 0;
        Blender().roundCount = mixer::kRounds;
        // From the knob, round the hub: the finger's circle is the crank's.
        Circle(Hub(), -90, c.path);
        const float made = Blender().angleMove +
                           360.0f * static_cast<float>(mixer::kRounds - Blender().roundCount);
        EXPECT_GE(made, c.minDegrees);
        EXPECT_LE(made, c.maxDegrees);
        EXPECT_EQ(Blender().mincerState, MincerState::mixing);
    }
}

// The finger circles the hub the child sees, wherever the press lands; the crank goes on from
// where it stood. (A centre taken from the press point lay off the hub when the press missed the
// knob, and circling the hub then turned the crank a fraction of the way.)
TEST_F(MixerTest, EachPressPicksTheCrankUpWhereItWasAndTheFingerCirclesTheHub) {
    PourTheBowl();
    Circle(Hub(), -90, Round(0.25f));
    const float first = Blender().angleMove;
    ASSERT_GT(first, 80);
    // The crank as drawn stands where it was turned to.
    EXPECT_NEAR(DrawnCrankAngle(), -90 - first, 1);
    Circle(Hub(), 150, Round(0.25f));
    EXPECT_NEAR(Blender().angleMove, 2 * first, 8);
    EXPECT_NEAR(DrawnCrankAngle(), -90 - Blender().angleMove + 360, 1);

    struct Case {
        std::string name;
        float startDegrees;  // where the press lands round the hub
        float radius;
    };
    const std::vector<Case> cases = {
        {"on the knob", -90, 1},
        {"beside the knob", -45, 1},
        {"opposite the knob", 90, 1},
        {"close to the hub", 10, 0.5f},
        {"well outside the crank", -130, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Blender().angleMove = 0;
        Blender().roundCount = mixer::kRounds;
        Circle(Hub(), c.startDegrees, Round(1, true, c.radius));
        EXPECT_NEAR(Blender().rotatePos.x, Hub().x, 1e-3f);
        EXPECT_NEAR(Blender().rotatePos.y, Hub().y, 1e-3f);
        const float made = Blender().angleMove +
                           360.0f * static_cast<float>(mixer::kRounds - Blender().roundCount);
        EXPECT_GE(made, 330);
    }
}

TEST_F(MixerTest, FiveTurnsMixTheDoughAndEndTheStation) {
    PourTheBowl();
    Circle(Hub(), -90, Round(4.5f));
    EXPECT_EQ(Blender().turnsMade(), 4);
    EXPECT_EQ(Blender().roundCount, 1);
    EXPECT_EQ(Blender().mincerState, MincerState::mixing);
    EXPECT_FALSE(kit::Station::Instance().finished());
    // The marks on the base show the turns made.
    const auto* fourth =
        Find(std::string(mixer::kTurnMarkPrefix) + "4")->GetComponent<engine::SpriteRenderer>();
    const auto* fifth =
        Find(std::string(mixer::kTurnMarkPrefix) + "5")->GetComponent<engine::SpriteRenderer>();
    EXPECT_NE(fourth->color, fifth->color);

    // A tap on the knob turns nothing.
    TapAt(Knob());
    EXPECT_EQ(Blender().turnsMade(), 4);
    Circle(Hub(), DrawnCrankAngle(), Round(1));
    EXPECT_EQ(Blender().turnsMade(), 5);
    EXPECT_EQ(Blender().mincerState, MincerState::idle);
    EXPECT_EQ(Blender().mincerBone->currentClip(), mixer::kIdleClip);
    EXPECT_TRUE(kit::Station::Instance().finished());
    // Started alone, it goes back to the title.
    EXPECT_TRUE(Logged("back to the title"));
    // More turning does nothing now.
    Circle(Hub(), DrawnCrankAngle(), Round(1));
    EXPECT_EQ(Blender().turnsMade(), 5);
}

TEST_F(StationTest, TheMixersBotPlaysItAloneToTheEndByTouch) {
    int exitCode = -1;
    const std::string line = PlayWithBot(mixer::kSceneName, &exitCode);
    EXPECT_EQ(exitCode, 0) << line;
    EXPECT_EQ(line.rfind(std::string(mixer::kSceneName) + " finished in ", 0), 0u) << line;
    EXPECT_EQ(Mincer::Instance().turnsMade(), mixer::kRounds);
}

}  // namespace
