#pragma once
// The skewer scene "烤串" built with its real builder for the dish "烧烤", with helpers that
// play it by touch: spear a standing food, fill the skewers, brush and shake on the grill.
// The food thrown by the scene is cleared before each deliberate thrust, so that only the
// food a test places can be speared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/io/Preferences.h"
#include "stations/StationFixture.h"
#include "stations/kitchen/skewer/Food.h"
#include "stations/kitchen/skewer/FoodsManager.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/SeasonBrush.h"
#include "stations/kitchen/skewer/SeasonBrushManager.h"
#include "stations/kitchen/skewer/SkewerFigures.h"
#include "stations/kitchen/skewer/SkewerNames.h"
#include "stations/kitchen/skewer/SkewerTuning.h"

class SkewerTest : public StationTest {
  protected:
    using Food = stations::skewer::Food;
    using Fork = stations::skewer::Fork;
    using ForkManager = stations::skewer::ForkManager;
    using FoodsManager = stations::skewer::FoodsManager;
    using SeasonBrush = stations::skewer::SeasonBrush;

    static constexpr const char* kDish = "烧烤";

    void SetUp() override {
        StationTest::SetUp();
        core::Random::Seed(11);
    }
    void TearDown() override {
        core::Random::SeedFromDevice();
        StationTest::TearDown();
    }

    // The scene as the phase flow enters it; `firstVisit` false: the lesson was seen before.
    void LoadSkewer(bool firstVisit = false) {
        if (!firstVisit) engine::Preferences::Get().SetInt(stations::skewer::kTutorialKey, 1);
        ChooseDish(kDish, 1);
        Load(stations::skewer::kSkewerSceneName);
    }

    ForkManager& Forks() { return ForkManager::Instance(); }
    // The skewers of the dish: one per storage slot.
    int Skewers() { return static_cast<int>(Forks().forkContainers.size()); }
    FoodsManager& Foods() { return FoodsManager::Instance(); }
    Fork& CurFork() { return *Forks().GetCurFork(); }
    [[nodiscard]] float StickY() { return CurFork().stick()->transform().position().y; }
    [[nodiscard]] float StickX() { return CurFork().stick()->transform().position().x; }

    // Every food in the air goes (none is thrown in its place).
    void ClearTheAir() {
        for (Food* food : world().FindAllOfType<Food>())
            if (food->foodState == Food::FoodState::hover && !food->stay) food->Stop();
        Frames(1);
    }

    // A standing food at `at` (not thrown, not in the list until speared).
    Food& StandingFood(engine::Vec2 at) {
        const stations::skewer::SkewerTuning tuning = stations::skewer::SkewerTuning::Load();
        engine::GameObject& object =
            stations::skewer::BuildLessonFood(tuning.foods.front(), tuning, nullptr, {at, 0});
        Frames(1);
        return *object.GetComponent<Food>();
    }

    void Press(engine::Vec2 world) {
        eng().input().InjectDown(ScreenOf(world));
        Frames(1);
    }
    void MoveTo(engine::Vec2 world) {
        eng().input().InjectMove(ScreenOf(world));
        Frames(1);
    }
    void Lift(engine::Vec2 world) {
        eng().input().InjectUp(ScreenOf(world));
        Frames(1);
    }

    // Thrusts once at x (a short tap) and waits until the skewer is back or put away.
    void ThrustAt(float x) {
        Fork* fork = &CurFork();
        TapAt({x, -2});
        RunUntil([&] {
            return fork->forkState == Fork::ForkState::follow ||
                   fork->forkState == Fork::ForkState::disable;
        });
    }

    // Spears one standing food with a thrust at the middle of the view.
    void SpearOne() {
        ClearTheAir();
        StandingFood({0, 0.5f});
        ThrustAt(0);
    }

    // Fills every skewer and waits until the skewers lie on the grill, ready to season.
    void FillAllSkewers() {
        for (int i = 0; i < Skewers() * stations::skewer::kSlotsPerSkewer; ++i) SpearOne();
        ASSERT_TRUE(RunUntil(
            [&] { return Forks().forkManagerState == ForkManager::ForkManagerState::roast; }, 10));
    }

    SeasonBrush& Brush(stations::skewer::SeasonBrushType type) {
        return *stations::skewer::SeasonBrushManager::Instance().GetBrush(type);
    }
    bool BrushReady(SeasonBrush& brush) {
        return RunUntil([&] {
            return brush.seasonBrushBrushState == SeasonBrush::SeasonBrushBrushState::wait;
        });
    }

    // The pieces of every filled skewer, skewer by skewer, lowest first.
    std::vector<Food*> Pieces() {
        std::vector<Food*> out;
        for (Fork* fork : Forks().FilledForks())
            for (const auto& f : fork->listFood)
                if (Food* food = f.get()) out.push_back(food);
        return out;
    }
    [[nodiscard]] static engine::Vec2 At(const Food& food) {
        return food.transform().position().xy();
    }
    static int Layers(const Food& food, int stage) {
        int n = 0;
        for (engine::GameObject* child : food.gameObject().children())
            if (child->name() == stations::skewer::kLayerNames[stage - 1]) ++n;
        return n;
    }

    // Picks up the soy brush, slides it over `pieces` and lets go.
    void BrushOver(const std::vector<Food*>& pieces) {
        SeasonBrush& soy = Brush(stations::skewer::SeasonBrushType::soyBrush);
        ASSERT_TRUE(BrushReady(soy));
        std::vector<engine::Vec2> path{soy.objBrush->transform().position().xy()};
        for (const Food* food : pieces) path.push_back(At(*food));
        DragAlong(path, 8);
    }

    // Drags the shaker of `stage` onto the grill area of `fork`.
    void ShakeOver(int stage, Fork& fork) {
        SeasonBrush& shaker = Brush(static_cast<stations::skewer::SeasonBrushType>(stage - 1));
        ASSERT_TRUE(BrushReady(shaker));
        Drag(shaker.objBrush->transform().position().xy(),
             fork.objCollisionRoast->transform().position().xy());
    }
};
