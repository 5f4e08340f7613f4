// The same scene and inputs give bit-identical results.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "support/EngineFixture.h"

using namespace engine;
using physics_test::Body;
using physics_test::Box;
using physics_test::EventLog;

namespace {

// Runs one scene twice, each time in a new engine, and demands equal numbers with no tolerance. A
// kinematic sweeper pushes a pile of tilted crates through a trigger area for four seconds; the
// final poses and the number of logged events are flattened into one vector for comparison.
class Sweeper : public Component {
  public:
    void FixedUpdate() override {
        // The target is 0.08 beyond the current position, so at 0.02 s a step this is 4 units a
        // second.
        GetRb()->MovePosition(transform().position().xy() + Vec2{0.08f, 0});
    }
    Rigidbody2D* GetRb() const { return gameObject().GetComponent<Rigidbody2D>(); }
};

std::vector<float> RunPile() {
    Engine engine;
    World& world = engine.world();
    Box(world, "Ground", {0, -1}, {30, 1});
    auto& area = Box(world, "Area", {4, 1}, {2, 6}, true);
    auto& log = area.AddComponent<EventLog>();
    std::vector<GameObject*> crates;
    for (int i = 0; i < 12; ++i) {
        // Three rows of four: i = 5 is column 1 of row 1, at (-2.63, 1.3), tilted by 35 degrees.
        // Columns are 0.37 apart and crates 0.8 wide, so neighbours overlap at the start and must
        // be pushed apart.
        auto& c = Box(
            world, "Crate",
            {-3.0f + 0.37f * static_cast<float>(i % 4), 0.2f + 1.1f * static_cast<float>(i / 4)},
            {0.8f, 0.8f});
        c.transform().localEulerAngles.z = 7.0f * static_cast<float>(i);
        Body(c, RigidbodyType2D::Dynamic);
        crates.push_back(&c);
    }
    auto& sweeper = Box(world, "Sweeper", {-6, 0}, {0.5f, 2});
    Body(sweeper, RigidbodyType2D::Kinematic);
    sweeper.AddComponent<Sweeper>();
    engine.StepSeconds(4.0);
    std::vector<float> out;
    for (GameObject* c : crates) {
        out.push_back(c->transform().position().x);
        out.push_back(c->transform().position().y);
        out.push_back(c->transform().rotationZ());
    }
    // Goes last because the test reads it with back().
    out.push_back(static_cast<float>(log.lines.size()));
    return out;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameState) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    EXPECT_EQ(first, second);
    EXPECT_GT(first.back(), 0.0f);  // crates were pushed through the area
}

}  // namespace
