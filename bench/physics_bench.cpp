// Cost of a headless frame with the physics wrapper: an empty scene, and 500 kinematic objects
// with trigger boxes moved by code every frame over each other and over static trigger areas.
// The dense variant packs the rows so that about 170 pairs overlap at any time and every box has
// several neighbours within Box2D's broad-phase margin.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

// Swings its object left and right, as dragged or animated sprites move, and counts what
// enters its trigger area.
class Swing : public Component {
  public:
    Vec3 home{};
    float phase = 0;
    long* enters = nullptr;
    void Update() override {
        const float t = static_cast<float>(Engine::Get().clock().time()) * 2.0f + phase;
        transform().localPosition = {home.x + 0.6f * std::sin(t), home.y, 0};
    }
    void OnTriggerEnter2D(Collider2D&) override { ++*enters; }
};

// 500 swinging objects on a 25 x 20 grid, one unit apart in a row (neighbours overlap at the
// ends of their swings), plus 20 static trigger areas across the rows.
void BuildSwarm(World& world, bool withPhysics, float rowSpacing, long& enters) {
    for (int i = 0; i < 500; ++i) {
        auto& obj = world.CreateObject("Sprite");
        auto& swing = obj.AddComponent<Swing>();
        swing.home = {static_cast<float>(i % 25) - 12.0f,
                      static_cast<float>(i / 25) * rowSpacing - 5.0f, 0};
        swing.phase = static_cast<float>(i) * 1.7f;
        swing.enters = &enters;
        obj.transform().localPosition = swing.home;
        if (!withPhysics) continue;
        obj.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        auto& box = obj.AddComponent<BoxCollider2D>();
        box.size = {0.6f, 0.4f};
        box.isTrigger = true;
    }
    if (!withPhysics) return;
    for (int i = 0; i < 20; ++i) {
        auto& area = world.CreateObject("Area");
        area.transform().localPosition = {static_cast<float>(i % 5) * 5.0f - 10.0f,
                                          static_cast<float>(i / 5) * 5.0f * rowSpacing - 4.0f, 0};
        auto& box = area.AddComponent<BoxCollider2D>();
        box.size = {0.5f, 0.5f};
        box.isTrigger = true;
    }
}

void BM_HeadlessFrameEmptyScene(benchmark::State& state) {
    Engine engine;
    engine.StepFrames(10);
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_HeadlessFrameEmptyScene);

void BM_HeadlessFrame500SwingingSpritesNoPhysics(benchmark::State& state) {
    Engine engine;
    long enters = 0;
    BuildSwarm(engine.world(), false, 1.0f, enters);
    engine.StepFrames(10);
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_HeadlessFrame500SwingingSpritesNoPhysics);

void RunSwarm(benchmark::State& state, float rowSpacing) {
    Engine engine;
    long enters = 0;
    BuildSwarm(engine.world(), true, rowSpacing, enters);
    engine.StepFrames(10);
    enters = 0;
    for (auto _ : state) engine.Step();
    state.counters["triggerEntersPerFrame"] =
        benchmark::Counter(static_cast<double>(enters) / static_cast<double>(state.iterations()));
}

void BM_HeadlessFrame500KinematicTriggers(benchmark::State& state) {
    RunSwarm(state, 1.0f);
}
BENCHMARK(BM_HeadlessFrame500KinematicTriggers);

void BM_HeadlessFrame500KinematicTriggersDense(benchmark::State& state) {
    RunSwarm(state, 0.5f);
}
BENCHMARK(BM_HeadlessFrame500KinematicTriggersDense);

}  // namespace
