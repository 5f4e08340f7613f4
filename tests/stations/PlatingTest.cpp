// The plating station "寿司摆盘", built with its real builder and played by dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "restaurant/GameManager.h"
#include "stations/StationFixture.h"
#include "stations/sushi/plating/GetSushiFromContainer.h"
#include "stations/sushi/plating/SuShiDecorationAttribute.h"
#include "stations/sushi/plating/SuShiManager.h"
#include "stations/sushi/plating/SushiAttribute.h"

namespace {

using stations::SushiAttribute;
using PieceState = SushiAttribute::SuShiState;

class PlatingTest : public StationTest {
  protected:
    // Dereferences the lookup unchecked, so the scene must be loaded and the piece active.
    SushiAttribute& Piece(const std::string& name) {
        return *Find(name)->GetComponent<SushiAttribute>();
    }
    stations::SuShiManager& Manager() { return *stations::SuShiManager::Instance(); }
    // Counts over the whole log memory, so a report from an earlier load still shows until the
    // memory is cleared.
    bool Reported() { return LogCount("开始获取当前菜式") > 0; }
    void PlacePieces() {
        for (int i = 1; i <= 3; ++i) Drag("寿司" + std::to_string(i), "寿司位" + std::to_string(i));
        // The result of the wait is dropped: if the count never reaches 3 in ten seconds, the
        // caller's own checks have to show it.
        RunUntil([&] { return Manager().curSushi == 3; });
    }
    void PlaceDecorations() {
        Drag("柠檬", "柠檬位");
        Drag("叶子", "叶子位");
        RunUntil([&] { return Manager().curFlower == 2; });
    }
};

TEST_F(PlatingTest, OnItsOwnItShowsThreeStandInPiecesAndCompletesInEitherOrder) {
    for (const bool piecesFirst : {true, false}) {
        // Both passes share the log memory. Without this the second pass would find the first
        // one's report after only half of its drags.
        engine::Logger::Get().ClearMemory();
        Load("寿司摆盘");
        for (int i = 1; i <= 3; ++i) {
            const auto* shown =
                Find("寿司" + std::to_string(i))->GetComponent<stations::GetSushiFromContainer>();
            ASSERT_TRUE(shown->objSushi) << i;
            EXPECT_FALSE(shown->carried());
        }
        if (piecesFirst)
            PlacePieces();
        else
            PlaceDecorations();
        // One half alone, 3 pieces with 0 decorations or 0 with 2, must not trigger the report.
        EXPECT_FALSE(Reported()) << piecesFirst;
        if (piecesFirst)
            PlaceDecorations();
        else
            PlacePieces();
        EXPECT_EQ(Manager().curSushi, 3);
        EXPECT_EQ(Manager().curFlower, 2);
        EXPECT_EQ(LogCount("开始获取当前菜式"), 1u) << piecesFirst;
        EXPECT_FALSE(Manager().tipsFinger1->handShown());
        EXPECT_FALSE(Manager().tipsFinger2->handShown());
    }
}

TEST_F(PlatingTest, DroppedOffTheirPlacesThingsJumpBackAndPlacesTakeOnlyWhatFits) {
    Load("寿司摆盘");
    // Taken before the drag, because the piece must come back to exactly this point.
    const engine::Vec2 home = WorldOf("寿司1");
    Drag(home, {-7.5f, 1});  // beside the plate
    EXPECT_EQ(Piece("寿司1").sushiState, PieceState::wait);
    EXPECT_EQ(WorldOf("寿司1"), home);

    // A decoration settles only on its own place (the paths keep clear of the lemon's own).
    const engine::Vec2 lemonHome = WorldOf("柠檬");
    const engine::Vec2 leafPlace = WorldOf("叶子位");
    const engine::Vec2 piecePlace = WorldOf("寿司位2");
    // Out to x = 7.5, along that line to the leaf place's height, then sideways onto it.
    DragAlong({lemonHome, {7.5f, 1}, {7.5f, leafPlace.y}, leafPlace});
    DragAlong({lemonHome, {piecePlace.x, lemonHome.y}, piecePlace});
    EXPECT_EQ(WorldOf("柠檬"), lemonHome);
    // A place that has taken something is no longer found by Find, as 寿司位1 shows below, so finding
    // both means neither accepted the lemon.
    EXPECT_TRUE(Find("叶子位") && Find("寿司位2"));
    // A piece fits only a free "Circle" place.
    Drag("寿司1", "寿司位1");
    ASSERT_TRUE(RunUntil([&] { return Piece("寿司1").sushiState == PieceState::disable; }));
    EXPECT_EQ(Find("寿司位1"), nullptr);
    // Round the other places (the first one a piece touches is the one it takes).
    const engine::Vec2 second = WorldOf("寿司2");
    const auto& world = eng().world();
    // One place is already taken, the other belongs to a decoration.
    for (const char* wrong : {"寿司位1", "柠檬位"}) {
        // 寿司位1 is inactive by now, so a plain Find would return null here.
        const engine::Vec2 target = world.FindIncludingInactive(wrong)->transform().position().xy();
        DragAlong({second, {target.x, second.y}, target});
        EXPECT_EQ(WorldOf("寿司2"), second) << wrong;
        EXPECT_EQ(Piece("寿司2").sushiState, PieceState::wait) << wrong;
    }
    // The refused drops must leave the count at the one piece that settled.
    EXPECT_EQ(Manager().curSushi, 1);
}

}  // namespace
