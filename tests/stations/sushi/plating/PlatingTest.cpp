// The plating station "寿司摆盘", built with its real builder and played by dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "kit/order/GameManager.h"
#include "stations/StationFixture.h"
#include "stations/sushi/plating/GetSushiFromContainer.h"
#include "stations/sushi/plating/PlatingManager.h"
#include "stations/sushi/plating/PlatingNames.h"
#include "stations/sushi/plating/SushiAttribute.h"
#include "stations/sushi/plating/SushiDecorationAttribute.h"

namespace {

namespace names = stations::plating::PlatingNames;
using presentation::SceneNames::kPlating;
using stations::plating::SushiAttribute;
using PieceState = SushiAttribute::SushiState;

class PlatingTest : public StationTest {
  protected:
    SushiAttribute& Piece(const std::string& name) {
        return *Find(name)->GetComponent<SushiAttribute>();
    }
    stations::plating::PlatingManager& Manager() {
        return *stations::plating::PlatingManager::Instance();
    }
    bool Reported() { return LogCount("开始获取当前菜式") > 0; }
    void PlacePieces() {
        for (int i = 1; i <= names::kPieces; ++i) Drag(names::Piece(i), names::Place(i));
        RunUntil([&] { return Manager().curSushi == 3; });
    }
    void PlaceDecorations() {
        for (const auto& [decoration, place] : names::kDecorationPlaces) Drag(decoration, place);
        RunUntil([&] { return Manager().curFlower == 2; });
    }
};

TEST_F(PlatingTest, OnItsOwnItShowsThreeStandInPiecesAndCompletesInEitherOrder) {
    for (const bool piecesFirst : {true, false}) {
        engine::Logger::Get().ClearMemory();
        Load(kPlating);
        for (int i = 1; i <= names::kPieces; ++i) {
            const auto* shown =
                Find(names::Piece(i))->GetComponent<stations::plating::GetSushiFromContainer>();
            ASSERT_TRUE(shown->objSushi) << i;
            EXPECT_FALSE(shown->carried());
        }
        if (piecesFirst)
            PlacePieces();
        else
            PlaceDecorations();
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

TEST_F(PlatingTest, TheDishFactsSayHowACarriedPieceIsScaledAndRaisedOnThePlate) {
    // A carried piece drawn by a picture or by a skeleton, at draw order 2.
    auto drawOrder = [](engine::GameObject& body) {
        if (auto* bone = body.GetComponent<engine::SkeletonAnimation>()) return bone->drawOrder();
        return body.GetComponent<engine::SpriteRenderer>()->sortingOrder;
    };
    struct Case {
        const char* dish;
        bool skeleton;  // the carried piece is drawn by a skeleton (else by a picture)
        float scale;    // of the carried piece on the plate (it is carried at 0.3)
        int raise;      // of its draw order while its plate piece is held
    };
    const int raise = stations::plating::GetSushiFromContainer::kRaise;
    const Case cases[] = {
        {"三文鱼牛油果青瓜卷寿司", false, 1.0f, raise},
        {"海胆军舰寿司", true, 0.6f, raise},
        {"海胆军舰寿司", false, 0.6f, 0},  // a gunkan raises its skeleton only
        {"虾生寿司", true, 0.6f, 0},       // a nigiri raises its pressed portions only
        {"拉面", false, 0.3f, 0},          // no plate facts: left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        Load(presentation::SceneNames::kTitle);
        kit::SushiContainers& carried = kit::BuildSushiContainers({});
        for (int i = 0; i < names::kPieces; ++i) {
            auto& piece = eng().world().CreateObject("carried");
            piece.transform().localScale = {0.3f, 0.3f, 0.3f};
            if (c.skeleton)
                piece.AddComponent<engine::SkeletonAnimation>().SetDrawOrder(2);
            else
                piece.AddComponent<engine::SpriteRenderer>().sortingOrder = 2;
            carried.PushSushi(piece);
        }
        Frames(1);
        Data().SaveSelectDish(c.dish);
        Load(kPlating);
        const auto& plate =
            *Find(names::Piece(1))->GetComponent<stations::plating::GetSushiFromContainer>();
        ASSERT_TRUE(plate.carried());
        engine::GameObject& body = *plate.objSushi.get();
        EXPECT_FLOAT_EQ(body.transform().localScale.x, c.scale);

        const engine::Vec2 at = ScreenOf(WorldOf(names::Piece(1)));
        eng().input().InjectDown(at);
        Frames(1);
        EXPECT_EQ(drawOrder(body), 2 + c.raise);
        eng().input().InjectUp(at);
        Frames(1);
        EXPECT_EQ(drawOrder(body), 2);
        kit::SushiContainers::RemoveInstance();
    }
}

TEST_F(PlatingTest, DroppedOffTheirPlacesThingsJumpBackAndPlacesTakeOnlyWhatFits) {
    Load(kPlating);
    const engine::Vec2 home = WorldOf(names::Piece(1));
    Drag(home, {-7.5f, 1});  // beside the plate
    EXPECT_EQ(Piece(names::Piece(1)).sushiState, PieceState::wait);
    EXPECT_EQ(WorldOf(names::Piece(1)), home);

    // A decoration settles only on its own place (the paths keep clear of the lemon's own).
    const engine::Vec2 lemonHome = WorldOf(names::kLemon);
    const engine::Vec2 leafPlace = WorldOf(names::kLeafPlace);
    const engine::Vec2 piecePlace = WorldOf(names::Place(2));
    DragAlong({lemonHome, {7.5f, 1}, {7.5f, leafPlace.y}, leafPlace});
    DragAlong({lemonHome, {piecePlace.x, lemonHome.y}, piecePlace});
    EXPECT_EQ(WorldOf(names::kLemon), lemonHome);
    EXPECT_TRUE(Find(names::kLeafPlace) && Find(names::Place(2)));
    // A piece fits only a free "Circle" place.
    Drag(names::Piece(1), names::Place(1));
    ASSERT_TRUE(RunUntil([&] { return Piece(names::Piece(1)).sushiState == PieceState::disable; }));
    EXPECT_EQ(Find(names::Place(1)), nullptr);
    // Round the other places (the first one a piece touches is the one it takes).
    const engine::Vec2 second = WorldOf(names::Piece(2));
    const auto& world = eng().world();
    for (const std::string& wrong : {names::Place(1), std::string(names::kLemonPlace)}) {
        const engine::Vec2 target = world.FindIncludingInactive(wrong)->transform().position().xy();
        DragAlong({second, {target.x, second.y}, target});
        EXPECT_EQ(WorldOf(names::Piece(2)), second) << wrong;
        EXPECT_EQ(Piece(names::Piece(2)).sushiState, PieceState::wait) << wrong;
    }
    EXPECT_EQ(Manager().curSushi, 1);
}

TEST_F(PlatingTest, EachHintMovesOnToWhatIsStillToBePlacedAndAFreePlace) {
    Load(kPlating);
    const auto world = [&](const std::string& name) {
        return eng().world().FindIncludingInactive(name)->transform().position().xy();
    };
    auto expectHint = [&](const presentation::TipsDirection& hint, const std::string& from,
                          const std::string& to) {
        EXPECT_TRUE(hint.handShown()) << from;
        EXPECT_EQ(hint.startPos, world(from)) << from;
        EXPECT_EQ(hint.endPos, world(to)) << to;
    };
    Frames(2);
    expectHint(*Manager().tipsFinger1, names::Piece(1), names::Place(1));
    // One hand at a time: the decorations' hint waits for the pieces.
    EXPECT_FALSE(Manager().tipsFinger2->handShown());

    // Held, the piece keeps the hint (from where it began); placed, the hint moves on at once.
    const engine::Vec2 home = WorldOf(names::Piece(1));
    eng().input().InjectDown(ScreenOf(home));
    Frames(1);
    eng().input().InjectMove(ScreenOf(home + engine::Vec2{0, -0.5f}));
    Frames(2);
    EXPECT_NE(WorldOf(names::Piece(1)), home);
    EXPECT_EQ(Manager().tipsFinger1->startPos, home);
    EXPECT_EQ(Manager().tipsFinger1->endPos, world(names::Place(1)));
    eng().input().InjectUp(ScreenOf(home));
    Frames(1);
    Drag(names::Piece(1), names::Place(1));
    Frames(1);
    expectHint(*Manager().tipsFinger1, names::Piece(2), names::Place(2));
    // A piece laid on another free place: the next piece is shown the place left free.
    Drag(names::Piece(2), names::Place(3));
    Frames(1);
    expectHint(*Manager().tipsFinger1, names::Piece(3), names::Place(2));
    EXPECT_FALSE(Manager().tipsFinger2->handShown());
    Drag(names::Piece(3), names::Place(2));
    Frames(1);
    expectHint(*Manager().tipsFinger2, names::kLemon, names::kLemonPlace);
    Drag(names::kLemon, names::kLemonPlace);
    Frames(1);
    expectHint(*Manager().tipsFinger2, names::kLeaf, names::kLeafPlace);
}

}  // namespace
