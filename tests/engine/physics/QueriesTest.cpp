// Point, circle and ray queries, and the pick at a screen point through the camera.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/Camera.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/EngineFixture.h"

using namespace engine;
using physics_test::Body;
using physics_test::Box;

namespace {

// Places colliders at known spots and asks the physics system what lies at a point, in a circle,
// along a ray or under a screen pixel. Many queries run before any frame is stepped, so objects
// just created or just destroyed must already count as such. Answers are compared by object name,
// with "none" for a null collider, and where several shapes are hit their order is checked too.
class PhysicsQueryTest : public EngineTest {
  protected:
    PhysicsSystem& phys() { return PhysicsSystem::Get(); }
    static std::string NameOf(const Collider2D* c) { return c ? c->gameObject().name() : "none"; }
};

// Back, Old and New all cover (1, 0). New and Old share depth 0 and come before Back at depth 1;
// at equal depth the later created object wins, which gives the order New, Old, Back.
TEST_F(PhysicsQueryTest, PointPickFindsTheShapeUnderThePointInADeterministicOrder) {
    auto& back = Box(world(), "Back", {0, 0}, {4, 4});
    back.transform().localPosition.z = 1;  // further from the camera
    Box(world(), "Old", {1, 0}, {2, 2}, true);
    Box(world(), "New", {1, 0}, {2, 2});
    auto& ring = world().CreateObject("Ring");
    ring.transform().localPosition = {5, 0, 0};
    ring.AddComponent<CircleCollider2D>().radius = 1;
    // An L-shaped outline: the notch at its upper right is empty.
    auto& ell = world().CreateObject("Ell");
    ell.transform().localPosition = {10, 0, 0};
    ell.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

    struct Case {
        Vec2 at;
        QueryTriggers triggers;
        const char* expected;
    };
    // The point (5.8, 0.8) is 0.8 from the ring's centre on both axes, but about 1.13 away in a
    // straight line, more than the radius of 1.
    const Case cases[] = {
        {{1, 0}, QueryTriggers::Include, "New"},  // same depth: newest object first
        {{1, 0}, QueryTriggers::Exclude, "New"},
        {{-1.5f, 0}, QueryTriggers::Include, "Back"},
        {{5.9f, 0}, QueryTriggers::Include, "Ring"},
        {{5.8f, 0.8f}, QueryTriggers::Include, "none"},  // inside the ring's box, outside the ring
        {{10.5f, 1.5f}, QueryTriggers::Include, "Ell"},
        {{11.5f, 1.5f}, QueryTriggers::Include, "none"},  // the notch
        {{11.5f, 0.5f}, QueryTriggers::Include, "Ell"},
        {{30, 30}, QueryTriggers::Include, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(phys().OverlapPoint(c.at, c.triggers)), c.expected)
            << c.at.x << "," << c.at.y;

    std::vector<std::string> all;
    for (Collider2D* c : phys().OverlapPointAll({1, 0})) all.push_back(NameOf(c));
    EXPECT_EQ(all, (std::vector<std::string>{"New", "Old", "Back"}));
    std::vector<std::string> solid;
    // Old is the only trigger of the three, so it alone drops out and the others keep their order.
    for (Collider2D* c : phys().OverlapPointAll({1, 0}, QueryTriggers::Exclude))
        solid.push_back(NameOf(c));
    EXPECT_EQ(solid, (std::vector<std::string>{"New", "Back"}));

    // Destroy is followed by a query without a frame between, so a doomed object must be skipped
    // before it is really removed.
    world().Find("New")->Destroy();  // doomed objects are no longer picked
    EXPECT_EQ(NameOf(phys().OverlapPoint({1, 0})), "Old");
}

TEST_F(PhysicsQueryTest, CircleOverlapAndRaycast) {
    Box(world(), "Near", {3, 0});
    Box(world(), "Far", {6, 0});
    Box(world(), "Sensor", {4.5f, 0}, {1, 1}, true);
    // This circle reaches down to y = 0.8, while the boxes end at y = 0.5, so it would find
    // nothing even with triggers included.
    EXPECT_EQ(NameOf(phys().OverlapCircle({4.5f, 2}, 1.2f, QueryTriggers::Exclude)), "none");
    // Reaches y = 0.2 above the sensor but stays clear of the other two: the nearest corner of
    // each is about 1.22 away.
    EXPECT_EQ(NameOf(phys().OverlapCircle({4.5f, 1.2f}, 1.0f)), "Sensor");
    EXPECT_EQ(phys().OverlapCircleAll({4.5f, 0}, 2.0f).size(), 3u);

    // The direction has length 2, yet the distance below is 2.5 world units: only where it points
    // matters. The normal faces back towards the start of the ray.
    const RaycastHit2D hit = phys().Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Near");
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    std::vector<std::string> order;
    for (const auto& h : phys().RaycastAll({0, 0}, {1, 0}, 100, QueryTriggers::Include))
        order.push_back(NameOf(h.collider));
    EXPECT_EQ(order, (std::vector<std::string>{"Near", "Sensor", "Far"}));
    // Near begins at x = 2.5, half a unit beyond the end of this ray.
    EXPECT_FALSE(phys().Raycast({0, 0}, {1, 0}, 2.0f));                    // too short
    EXPECT_FALSE(phys().Raycast({0, 0}, {0, 0}));                          // no direction
    EXPECT_FALSE(phys().Raycast({0, 0}, {-1, 0}));                         // nothing behind
    // A shape around the starting point is not reported, so the first hit is the next one. That it
    // is Sensor also shows that triggers count by default.
    EXPECT_EQ(NameOf(phys().Raycast({3, 0}, {1, 0}).collider), "Sensor");  // starts inside "Near"
}

TEST_F(PhysicsQueryTest, ScreenPickGoesThroughTheMainCamera) {
    auto& cam = world().CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.transform().localPosition = {10, 0, -10};
    Box(world(), "Plate", {11, 1});
    // 100 pixels are 1 world unit; y grows downwards on the screen.
    const RaycastHit2D hit = phys().RaycastFromScreen({1060, 440});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Plate");
    EXPECT_NEAR(hit.point.x, 11.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    // The middle of the screen is world (10, 0), left of and below the plate, which covers x 10.5
    // to 11.5 and y 0.5 to 1.5.
    EXPECT_FALSE(phys().RaycastFromScreen({960, 540}));
    cam.Destroy();
    Frames(1);
    EXPECT_FALSE(phys().RaycastFromScreen({1060, 440}));  // no camera, no pick
}

// Three points on one line, two points, a box without height and a circle without radius all have
// no area. They must be passed over both by the steps and by the queries.
TEST_F(PhysicsQueryTest, DegenerateShapesCollideWithNothingAndDoNotCrash) {
    auto& line = world().CreateObject("Line");
    line.AddComponent<PolygonCollider2D>().points = {{0, 0}, {1, 1}, {2, 2}};
    auto& two = world().CreateObject("Two");
    two.AddComponent<PolygonCollider2D>().points = {{0, 0}, {1, 0}};
    auto& flat = Box(world(), "Flat", {0, 0}, {3, 0});
    // A dynamic body makes the steps handle a body whose only shape is unusable.
    Body(flat, RigidbodyType2D::Dynamic);
    auto& dot = world().CreateObject("Dot");
    dot.AddComponent<CircleCollider2D>().radius = 0;
    // Many corners, mirrored: still one solid shape.
    auto& gear = world().CreateObject("Gear");
    gear.transform().localPosition = {20, 0, 0};
    // The corners are listed counter-clockwise, and mirroring in x turns them clockwise; the shape
    // must be solid all the same.
    gear.transform().localScale = {-1, 1, 1};
    std::vector<Vec2> pts;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 16;
        pts.push_back({std::cos(a), std::sin(a)});
    }
    gear.AddComponent<PolygonCollider2D>().points = pts;
    Frames(3);
    EXPECT_EQ(NameOf(phys().OverlapPoint({1, 1})), "none");
    EXPECT_EQ(NameOf(phys().OverlapPoint({0, 0})), "none");
    // Both points are about 0.9 from the centre, on opposite sides. The edges of the 16-sided
    // shape come no nearer than about 0.98, so both are inside.
    EXPECT_EQ(NameOf(phys().OverlapPoint({20.9f, 0})), "Gear");
    EXPECT_EQ(NameOf(phys().OverlapPoint({19.1f, 0.1f})), "Gear");
}

}  // namespace
