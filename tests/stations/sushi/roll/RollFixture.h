#pragma once
// The roll scene "卷寿司" built with its real builder, played by touch: strokes along paths of
// world points, the brush rubbed over rows of the rice area, fillings dragged into slots.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "stations/StationFixture.h"
#include "stations/sushi/roll/BrushColliderManager.h"
#include "stations/sushi/roll/DrawMask.h"
#include "stations/sushi/roll/RollNames.h"
#include "stations/sushi/roll/RollSushi.h"
#include "stations/sushi/roll/RollSushiManager.h"

class RollTest : public StationTest {
  protected:
    using BCMState = stations::roll::BrushColliderManager::BCMState;
    using Stage = stations::roll::RollSushiManager::RollSushiState;
    using PieceState = stations::roll::RollSushi::RollSushiState;
    static constexpr int kFramesPerUnit = 8;  // a finger at 7.5 world units per second

    stations::roll::BrushColliderManager& Spreading() {
        return stations::roll::BrushColliderManager::Instance();
    }
    stations::roll::RollSushiManager& Roll() {
        return stations::roll::RollSushiManager::Instance();
    }
    stations::roll::DrawMask& Painter() { return stations::roll::DrawMask::Instance(); }

    // The rice area: centre and half size of the whole rice layer.
    engine::Vec2 RiceCentre() { return WorldOf(stations::roll::kRiceLayer); }
    engine::Vec2 RiceHalf() {
        return Find(stations::roll::kRiceLayer)->GetComponent<engine::SpriteRenderer>()->size *
               0.5f;
    }
    // Where the brush is picked up: its bristles.
    engine::Vec2 BrushTip() { return WorldOf(stations::roll::kBrushTip); }

    // Press at the first point, slide through the others at kFramesPerUnit, release at the
    // last; with `release` false the finger stays down at the last point.
    void Stroke(const std::vector<engine::Vec2>& points, bool release = true) {
        eng().input().InjectDown(ScreenOf(points.front()));
        Frames(1);
        for (std::size_t leg = 1; leg < points.size(); ++leg) {
            const engine::Vec2 a = points[leg - 1], b = points[leg];
            const int steps =
                std::max(1, static_cast<int>(std::ceil(engine::Vec2::Distance(a, b) *
                                                       static_cast<float>(kFramesPerUnit))));
            for (int i = 1; i <= steps; ++i) {
                eng().input().InjectMove(
                    ScreenOf(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps))));
                Frames(1);
            }
        }
        Frames(2);
        if (!release) return;
        eng().input().InjectUp(ScreenOf(points.back()));
        Frames(1);
    }

    // A rub across the rice area at each of the given heights (world y), starting from `from`.
    std::vector<engine::Vec2> Rows(engine::Vec2 from, const std::vector<float>& ys) {
        const float left = RiceCentre().x - RiceHalf().x + 0.3f;
        const float right = RiceCentre().x + RiceHalf().x - 0.3f;
        std::vector<engine::Vec2> path{from};
        bool leftward = true;
        for (float y : ys) {
            path.push_back({leftward ? right : left, y});
            path.push_back({leftward ? left : right, y});
            leftward = !leftward;
        }
        return path;
    }
    // The heights of the three rows of spreading points.
    std::vector<float> PointRows() {
        std::vector<float> ys;
        for (int row = 0; row < 3; ++row)
            ys.push_back(
                WorldOf(stations::roll::kSpreadPointPrefix + std::to_string(row * 4 + 1)).y);
        return ys;
    }
    // Picks up the brush and rubs every row of points; waits for the rice to come out whole.
    void SpreadAllRice() {
        Stroke(Rows(BrushTip(), PointRows()));
        ASSERT_TRUE(RunUntil([&] { return Roll().IsAddFood(); })) << Spreading().colliderCount;
    }

    engine::GameObject* Slot(int i) {
        return engine::Engine::Get().world().FindIncludingInactive(stations::roll::kSlotPrefix +
                                                                   std::to_string(i));
    }
    engine::GameObject* TrayItem(const std::string& filling) {
        engine::GameObject* tray = Roll().objCurFood.get();
        return tray ? tray->FindChild(filling) : nullptr;
    }
    std::vector<stations::roll::RollSushi*> Pieces() {
        return engine::Engine::Get().world().FindAllOfType<stations::roll::RollSushi>();
    }
    // Drags a piece of `filling` from the tray onto slot `i` and lets it settle.
    void LayFilling(const std::string& filling, int i) {
        Stroke(
            {TrayItem(filling)->transform().position().xy(), Slot(i)->transform().position().xy()});
        Frames(20);
    }
    void LayAllFillings() {
        for (int i = stations::roll::kSlots; i >= 1; --i) LayFilling("青瓜", i);
        ASSERT_EQ(Roll().rollSushiState, Stage::rollUp);
    }
    engine::Vec2 Handle() { return WorldOf(stations::roll::kMatHandle); }
};
