// Trigger and contact events: who hears what, when, and that callbacks may tear things down.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "support/EngineFixture.h"

using namespace engine;
using physics_test::Body;
using physics_test::Box;
using physics_test::EventLog;

namespace {

// Moves its object along x each frame, by code.
class Slider : public Component {
  public:
    // The same speed as the velocity case below, so both kinds of mover share one set of timings.
    float unitsPerSecond = 6;
    void Update() override {
        // Writes the transform and leaves the body's velocity alone, so physics has to notice the
        // new pose by itself.
        transform().Translate({unitsPerSecond * Engine::Get().clock().deltaTime(), 0, 0});
    }
};

class PhysicsTriggerTest : public EngineTest {};

struct MoverCase {
    const char* name;
    // True gives the body a velocity, false moves the transform with a Slider.
    bool byVelocity;
};

class PhysicsKinematicThroughTrigger : public PhysicsTriggerTest,
                                       public ::testing::WithParamInterface<MoverCase> {};

// A kinematic body must set off a static trigger however it is moved, and both sides must hear of
// it. Changes() leaves out the Stay lines, so the exact lists hold only enters and exits.
TEST_P(PhysicsKinematicThroughTrigger, EntersStaysAndExitsOnce) {
    auto& area = Box(world(), "Area", {0, 0}, {2, 2}, /*trigger=*/true);  // no body: static
    auto& areaLog = area.AddComponent<EventLog>();
    auto& mover = Box(world(), "Mover", {-4, 0});
    auto& rb = Body(mover, RigidbodyType2D::Kinematic);
    auto& moverLog = mover.AddComponent<EventLog>();
    if (GetParam().byVelocity)
        rb.SetVelocity({6, 0});
    else
        mover.AddComponent<Slider>();

    // The mover's right edge goes from -3.5 to -1.1, just short of the area's left edge at -1.
    Seconds(0.4);  // still left of the area
    EXPECT_TRUE(areaLog.lines.empty());
    // After 2 s in all the mover is near x = 8, well past the area.
    Seconds(1.6);  // through and out on the right
    EXPECT_GT(mover.transform().position().x, 2.0f);
    EXPECT_EQ(areaLog.Changes(),
              (std::vector<std::string>{"TriggerEnter:Mover", "TriggerExit:Mover"}));
    EXPECT_EQ(moverLog.Changes(),
              (std::vector<std::string>{"TriggerEnter:Area", "TriggerExit:Area"}));
    // The two overlap while the mover's centre is between -1.5 and 1.5: 3 units at 6 a second, or
    // 0.5 s, about 25 steps of 0.02 s.
    EXPECT_GT(areaLog.Count("TriggerStay:Mover"), 3);
}

INSTANTIATE_TEST_SUITE_P(Movers, PhysicsKinematicThroughTrigger,
                         ::testing::Values(MoverCase{"ByCode", false},
                                           MoverCase{"ByVelocity", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggerTest, DynamicBodyFallsIntoAndOutOfAStaticTrigger) {
    auto& area = Box(world(), "Area", {0, 0}, {4, 3}, true);
    auto& log = area.AddComponent<EventLog>();
    auto& ball = world().CreateObject("Ball");
    ball.transform().localPosition = {0, 4, 0};
    ball.AddComponent<CircleCollider2D>().radius = 0.25f;
    Body(ball, RigidbodyType2D::Dynamic);

    Seconds(0.5);  // falls about 1.2 of the 2.25 units to the area
    EXPECT_TRUE(log.lines.empty());
    Seconds(0.4);  // inside: about 4 units down
    EXPECT_EQ(log.Changes(), std::vector<std::string>{"TriggerEnter:Ball"});
    // The ball is out once its centre is below -1.75, a fall of 5.75 units that takes about 1.1 s
    // from the start; by now 2 s have passed.
    Seconds(1.1);
    EXPECT_EQ(log.Changes(), (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_LT(ball.transform().position().y, -1.0f);  // a trigger stops nothing
}

TEST_F(PhysicsTriggerTest, PairsWithoutAnyBodyOrWithoutAnyTriggerAreaStayQuiet) {
    // Two plain static colliders overlapping: no body on either side.
    auto& a = Box(world(), "A", {0, 0}, {2, 2}, true);
    auto& aLog = a.AddComponent<EventLog>();
    Box(world(), "B", {0.5f, 0});
    // Kinematic against static, both solid: nothing to report either.
    auto& k = Box(world(), "K", {10, 0});
    Body(k, RigidbodyType2D::Kinematic);
    auto& kLog = k.AddComponent<EventLog>();
    Box(world(), "Wall", {10.5f, 0});
    // Kinematic trigger against kinematic: reported.
    auto& k1 = Box(world(), "K1", {20, 0}, {1, 1}, true);
    Body(k1, RigidbodyType2D::Kinematic);
    auto& k2 = Box(world(), "K2", {20.5f, 0});
    Body(k2, RigidbodyType2D::Kinematic);
    auto& k2Log = k2.AddComponent<EventLog>();
    // About four fixed steps, enough for a pair that does report to show up.
    Frames(5);
    // A is a trigger and overlaps B, but a trigger alone is not enough: one side needs a body.
    EXPECT_TRUE(aLog.lines.empty());
    EXPECT_TRUE(kLog.lines.empty());
    // One trigger in the pair is enough, and the solid side hears of it too.
    EXPECT_EQ(k2Log.Changes(), std::vector<std::string>{"TriggerEnter:K1"});
}

TEST_F(PhysicsTriggerTest, SolidContactReportsPointNormalAndExit) {
    auto& ground = Box(world(), "Ground", {0, 0}, {10, 1});
    auto& crate = Box(world(), "Crate", {0, 2});
    Body(crate, RigidbodyType2D::Dynamic);
    auto& log = crate.AddComponent<EventLog>();
    auto& groundLog = ground.AddComponent<EventLog>();
    // The crate falls 1 unit, from a lower edge at 1.5 to the ground's top at 0.5, and lands at
    // about 4.4 units a second; the rest of the time it settles.
    Seconds(1.5);
    ASSERT_EQ(log.Changes(), std::vector<std::string>{"CollisionEnter:Ground"});
    EXPECT_EQ(groundLog.Changes(), std::vector<std::string>{"CollisionEnter:Crate"});
    const Collision2D& hit = log.collisions.front();
    EXPECT_NEAR(hit.contactPoint.y, 0.5f, 0.05f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);   // from the ground up into the crate
    EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // the ground rushes up at the falling crate
    // Each side gets the normal pointing towards itself, so the ground sees the same contact
    // upside down.
    EXPECT_LT(groundLog.collisions.front().normal.y, -0.99f);
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);  // resting on top

    // No separation is simulated here: the pair has to end because the transform was changed from
    // outside. From y = 5 the crate cannot land again within two frames.
    crate.transform().localPosition = {0, 5, 0};  // lifted away by code
    Frames(2);
    EXPECT_EQ(log.Changes(),
              (std::vector<std::string>{"CollisionEnter:Ground", "CollisionExit:Ground"}));
}

TEST_F(PhysicsTriggerTest, TurningATouchingSolidIntoATriggerSwapsTheEventKind) {
    Box(world(), "Floor", {0, 0}, {10, 1});
    auto& runner = Box(world(), "Runner", {0, 1});
    Body(runner, RigidbodyType2D::Dynamic);
    auto& log = runner.AddComponent<EventLog>();
    // The runner starts with its lower edge exactly on the floor's top, so contact begins almost
    // at once.
    Seconds(0.5);
    ASSERT_EQ(log.Changes(), std::vector<std::string>{"CollisionEnter:Floor"});
    runner.GetComponent<BoxCollider2D>()->isTrigger = true;  // passes through floors now
    Seconds(1.0);
    // The shapes overlap all through the switch, yet the solid pair is closed with an exit before
    // the trigger pair opens. The runner must then fall 2 units to clear the floor, about 0.64 s,
    // so the last exit fits into the second.
    EXPECT_EQ(log.Changes(),
              (std::vector<std::string>{"CollisionEnter:Floor", "CollisionExit:Floor",
                                        "TriggerEnter:Floor", "TriggerExit:Floor"}));
    EXPECT_LT(runner.transform().position().y, -1.0f);
}

TEST_F(PhysicsTriggerTest, DisablingEndsPairsWithAnExitAndDestroyedCollidersAreNeverNamed) {
    auto& area = Box(world(), "Area", {0, 0}, {4, 4}, true);
    auto& log = area.AddComponent<EventLog>();
    auto& a = Box(world(), "A", {-1, 0});
    Body(a, RigidbodyType2D::Kinematic);
    auto& b = Box(world(), "B", {1, 0});
    Body(b, RigidbodyType2D::Kinematic);
    Frames(2);
    ASSERT_EQ(log.Changes(), (std::vector<std::string>{"TriggerEnter:A", "TriggerEnter:B"}));

    a.SetActive(false);
    // Asked before any frame runs. Triggers are excluded because Area covers this point too and
    // would be found instead.
    EXPECT_EQ(PhysicsSystem::Get().OverlapPoint({-1, 0}, QueryTriggers::Exclude),
              nullptr);  // out at once
    b.Destroy();
    // Drops the two enters, so the next check sees only what the deactivation and the destruction
    // cause.
    log.lines.clear();
    Frames(3);
    // A is inactive but still exists, so its exit can name it. B is destroyed, so its pair ends
    // without any line.
    EXPECT_EQ(log.Changes(), std::vector<std::string>{"TriggerExit:A"});

    a.SetActive(true);
    Frames(2);
    // The log was not cleared again, so the earlier exit comes first. Activating A inside the area
    // counts as a new enter.
    EXPECT_EQ(log.Changes(), (std::vector<std::string>{"TriggerExit:A", "TriggerEnter:A"}));
}

TEST_F(PhysicsTriggerTest, ATriggerMovedOntoASleepingBodyStillReports) {
    Box(world(), "Table", {0, 0}, {10, 1});
    auto& cup = Box(world(), "Cup", {0, 1});
    auto& rb = Body(cup, RigidbodyType2D::Dynamic);
    Seconds(2.0);
    // The test means nothing unless the cup is really asleep, so it stops here otherwise.
    ASSERT_FALSE(rb.IsAwake());
    // Starts 6 units away from the cup, so an enter can come only from the later move.
    auto& area = Box(world(), "Area", {6, 1}, {1, 1}, true);
    auto& log = area.AddComponent<EventLog>();
    Frames(2);
    area.transform().localPosition = {0, 1, 0};  // moved by code, no body of its own
    Frames(3);
    // In its new place the area also touches the table, but neither of those has a body, so only
    // the cup is named.
    EXPECT_EQ(log.Changes(), std::vector<std::string>{"TriggerEnter:Cup"});
}

// The figure has a body but no collider; the feet have a collider but no body. One overlap is
// reported to both objects.
TEST_F(PhysicsTriggerTest, ChildShapesReportToTheirBodysObjectToo) {
    auto& figure = world().CreateObject("Figure");
    Body(figure, RigidbodyType2D::Kinematic);
    auto& figureLog = figure.AddComponent<EventLog>();
    auto& feet = Box(world(), "Feet", {0, 0}, {1, 1}, true);
    feet.SetParent(&figure, false);
    auto& feetLog = feet.AddComponent<EventLog>();
    auto& wall = Box(world(), "Wall", {3, 0});
    wall.SetTag("Wall");
    // Moving the parent carries the feet to x 2 to 3, where they overlap the wall, which begins at
    // 2.5.
    figure.transform().localPosition = {2.5f, 0, 0};
    Frames(2);
    EXPECT_EQ(feetLog.Changes(), std::vector<std::string>{"TriggerEnter:Wall"});
    EXPECT_EQ(figureLog.Changes(), std::vector<std::string>{"TriggerEnter:Wall"});
    EXPECT_EQ(feet.GetComponent<Collider2D>()->attachedRigidbody(),
              figure.GetComponent<Rigidbody2D>());
}

// Reacts to the first thing entering its trigger area by tearing something down.
class Wrecker : public Component {
  public:
    enum class Act { DestroyOther, DestroySelf, DisableOwnCollider };
    Act act = Act::DestroyOther;
    int* enters = nullptr;  // outlives the component
    void OnTriggerEnter2D(Collider2D& other) override {
        // Counted for each enter delivered, before anything is torn down.
        ++*enters;
        if (act == Act::DestroyOther) other.gameObject().Destroy();
        if (act == Act::DestroySelf) gameObject().Destroy();
        if (act == Act::DisableOwnCollider)
            gameObject().GetComponent<Collider2D>()->SetEnabled(false);
    }
};

struct WreckCase {
    const char* name;
    Wrecker::Act act;
    int enters;                              // callbacks the area gets in the step all three arrive
    std::vector<std::string> eachBallHears;  // what every ball's own log says afterwards
    bool ballsSurvive;
};

class PhysicsTearDownInCallback : public PhysicsTriggerTest,
                                  public ::testing::WithParamInterface<WreckCase> {};

// Tears down one side of a trigger pair while the events of the same step are still being handed
// out. The balls start at equal height, 1 unit above the area, so their three enters fall into one
// step and the first callback can affect the other two.
TEST_P(PhysicsTearDownInCallback, IsSafeAndNeverNamesADestroyedCollider) {
    auto& area = Box(world(), "Area", {0, 0}, {8, 1}, true);
    auto& wrecker = area.AddComponent<Wrecker>();
    wrecker.act = GetParam().act;
    int enters = 0;
    wrecker.enters = &enters;
    std::vector<EventLog*> logs;
    for (int i = 0; i < 3; ++i) {
        auto& ball =
            Box(world(), "Ball" + std::to_string(i), {-2.0f + 2.0f * static_cast<float>(i), 2});
        Body(ball, RigidbodyType2D::Dynamic);
        logs.push_back(&ball.AddComponent<EventLog>());
    }
    Seconds(2.0);  // all three reach the area in the same step, then fall on through it
    EXPECT_EQ(enters, GetParam().enters);
    for (int i = 0; i < 3; ++i) {
        const bool alive = world().Find("Ball" + std::to_string(i)) != nullptr;
        EXPECT_EQ(alive, GetParam().ballsSurvive);
        // Each log belongs to its ball, so the stored pointer may be followed only while that ball
        // exists.
        if (alive) {
            EXPECT_EQ(logs[static_cast<std::size_t>(i)]->Changes(), GetParam().eachBallHears) << i;
        }
    }
    // Only DestroySelf removes the area; a disabled collider leaves its object in the world.
    EXPECT_EQ(world().Find("Area") != nullptr, GetParam().act != Wrecker::Act::DestroySelf);
}

// DestroySelf counts 1 because the remaining enters are dropped once the area is doomed, and no
// ball hears of it. DisableOwnCollider counts 3 because the collider still exists and can be
// named, and an exit follows. With DestroyOther the empty list is never compared, since no ball is
// left.
INSTANTIATE_TEST_SUITE_P(
    Acts, PhysicsTearDownInCallback,
    ::testing::Values(WreckCase{"DestroyOther", Wrecker::Act::DestroyOther, 3, {}, false},
                      WreckCase{"DestroySelf", Wrecker::Act::DestroySelf, 1, {}, true},
                      WreckCase{"DisableOwnCollider",
                                Wrecker::Act::DisableOwnCollider,
                                3,
                                {"TriggerEnter:Area", "TriggerExit:Area"},
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
