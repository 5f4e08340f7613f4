#pragma once
// The cutting station "切菜" built with its real builder, fed either the game's food table or
// one written for the test, and played by touches at world points.
#include <string>
#include <vector>

#include "kit/Station.h"
#include "stations/StationFixture.h"
#include "stations/kitchen/cutting/CutFood.h"
#include "stations/kitchen/cutting/CutFoodCharge.h"
#include "stations/kitchen/cutting/CutFoodData.h"
#include "stations/kitchen/cutting/CutFoodTable.h"
#include "stations/kitchen/cutting/CuttingNames.h"
#include "stations/kitchen/cutting/CuttingSceneBuilder.h"

class CuttingTest : public StationTest {
  protected:
    using CutFood = stations::cutting::CutFood;
    using CutState = CutFood::CutState;

    // The squid's drawing lends its clips to the phases written here.
    static constexpr const char* kFood = "鱿鱼";
    static constexpr const char* kDish = "鱿鱼寿司";

    // One phase record, upright knife unless `degrees` turns it.
    static stations::cutting::CutPhaseRecord Phase(const std::string& type,
                                                   const std::string& direction,
                                                   engine::Vec2 knifePos, float length,
                                                   float range = 1.6f, float degrees = 0) {
        stations::cutting::CutPhaseRecord r;
        r.cutType = type;
        r.cutDirection = direction;
        r.knifePos = {knifePos.x, knifePos.y};
        r.knifeAngle = {0, 0, degrees};
        r.cutLength = length;
        r.cutRange = range;
        r.cutAnimationName = type == "peel" ? "peel" : "slice1";
        r.cutOverAnimationName = type == "peel" ? "peelOver" : "slice1Over";
        return r;
    }
    // A table whose dish cuts `foods` copies of one food with `phases`.
    static stations::cutting::CutFoodTable Table(
        std::vector<stations::cutting::CutPhaseRecord> phases, int foods = 1) {
        stations::cutting::CutFoodTable table;
        table.foods[kFood] = {"", "", std::move(phases)};
        table.cutFoodPhaseData.push_back({kDish, std::vector<std::string>(foods, kFood)});
        return table;
    }

    // Starts the station on `table` and waits until the first food is ready to cut.
    void Start(stations::cutting::CutFoodTable table, bool waitReady = true) {
        ChooseDish(kDish, 1);
        const kit::SceneEntry row =
            *kit::FindScene(app::SceneTable(), stations::cutting::kSceneName);
        eng().scenes().Register(row.name, [row, table] {
            kit::BuildStation(row);
            stations::cutting::BuildCuttingSceneWith(table);
        });
        Load(row.name);
        if (waitReady) {
            ASSERT_TRUE(RunUntil([&] { return Food() && Food()->cutState == CutState::wait; }));
        }
    }
    void StartGame(const std::string& dish) {
        ChooseDish(dish, 1);
        Load(stations::cutting::kSceneName);
    }

    // The food on the board (null between two).
    [[nodiscard]] CutFood* Food() const {
        return engine::Engine::Get().world().FindFirstOfType<CutFood>();
    }
    [[nodiscard]] engine::Vec2 ToolAt() const {
        return Food()->objWith.get()->transform().position().xy();
    }
    [[nodiscard]] static stations::cutting::CutFoodCharge& Bar() {
        return stations::cutting::CutFoodCharge::Instance();
    }

    void Press(engine::Vec2 world) {
        finger_ = world;
        eng().input().InjectDown(ScreenOf(world));
        Frames(1);
    }
    // Slides the held finger by `by` in `steps` frames.
    void Move(engine::Vec2 by, int steps = 10) {
        const engine::Vec2 from = finger_;
        for (int i = 1; i <= steps; ++i) {
            finger_ = from + by * (static_cast<float>(i) / static_cast<float>(steps));
            eng().input().InjectMove(ScreenOf(finger_));
            Frames(1);
        }
    }
    void Release() {
        eng().input().InjectUp(ScreenOf(finger_));
        Frames(1);
    }

    engine::Vec2 finger_{};
};
