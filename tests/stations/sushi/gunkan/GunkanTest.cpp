// The gunkan topping station "军舰寿司", built with its real builder and played by dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/UIExitGame.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics/Collider2D.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/VoiceManager.h"
#include "stations/StationFixture.h"
#include "stations/sushi/gunkan/AddEventListener.h"
#include "stations/sushi/gunkan/Cucumber.h"
#include "stations/sushi/gunkan/GunkanFigures.h"
#include "stations/sushi/gunkan/GunkanManager.h"
#include "stations/sushi/gunkan/GunkanNames.h"
#include "stations/sushi/gunkan/Scoop.h"
#include "stations/sushi/plating/GetSushiFromContainer.h"

namespace {

namespace g = stations::gunkan;
using ScoopState = g::Scoop::ScoopState;

class GunkanTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        Load(g::kSceneName);
    }

    g::GunkanManager& GunkanManager() { return *g::GunkanManager::Instance(); }
    g::Scoop& Scoop() { return *GunkanManager().scoop; }
    engine::Vec2 ScoopTouch() { return Scoop().objTouch->transform().position().xy(); }
    engine::Vec2 PieceAt() { return GunkanManager().CurrentPiece()->transform().position().xy(); }
    engine::Vec2 TubAt() { return GunkanManager().CurrentTub()->transform().position().xy(); }
    std::string PlayingVoice() {
        const engine::AudioPlayer* player = presentation::VoiceManager::Instance().voiceSource();
        return player && player->clip ? player->clip->name() : "";
    }

    // Drags the scoop by its touch part to `to` and waits until it is back at rest.
    void ScoopTo(engine::Vec2 to) {
        Drag(ScoopTouch(), to);
        RunUntil([&] {
            return Scoop().scoopState == ScoopState::wait ||
                   (Scoop().scoopState == ScoopState::disable && GunkanManager().toDest == 5);
        });
    }
    // Both helpings onto the current piece; waits until the slices are laid out.
    void ToppingOn() {
        for (int i = 0; i < g::kScoopsPerPiece; ++i) {
            ScoopTo(TubAt());
            ScoopTo(PieceAt());
        }
        ASSERT_TRUE(RunUntil([&] { return Find(g::kSlicePrefix + std::string("2")); }));
        Frames(1);  // the slices take their places
    }
    // Both slices onto the current piece; waits until it is in its box.
    void SlicesOn() {
        const int piece = GunkanManager().sushiIndex;
        for (const char* n : {"2", "1"}) Drag(WorldOf(g::kSlicePrefix + std::string(n)), PieceAt());
        ASSERT_TRUE(RunUntil([&] { return GunkanManager().sushiIndex == piece + 1; }));
    }
};

TEST_F(GunkanTest, TheScoopFillsInTheTubAndPoursOnThePieceOnlyInThatOrder) {
    const engine::Vec3 rest = Scoop().transform().position();
    EXPECT_EQ(rest, g::kScoopRest);
    EXPECT_EQ(GunkanManager().toDest, 1);

    // The empty scoop onto the piece: nothing; let go, it is back at rest.
    Drag(ScoopTouch(), PieceAt());
    EXPECT_EQ(Scoop().scoopState, ScoopState::wait);
    EXPECT_EQ(GunkanManager().toDest, 1);
    EXPECT_EQ(Scoop().transform().position(), rest);

    // Into the tub: it settles there and fills, the tub plays along, then it glides back.
    Drag(ScoopTouch(), TubAt());
    ASSERT_TRUE(RunUntil([&] { return Scoop().scoopState == ScoopState::disable; }));
    EXPECT_EQ(Scoop().sushiState, g::Scoop::SushiState::fill);
    EXPECT_EQ(Scoop().transform().position(), Scoop().place1);
    EXPECT_EQ(Scoop().bone->currentClip(), g::kFillUrchin);
    EXPECT_EQ(GunkanManager().CurrentTub()->currentClip(), g::kTubFill);
    ASSERT_TRUE(RunUntil([&] { return Scoop().scoopState == ScoopState::wait; }));
    EXPECT_EQ(GunkanManager().toDest, 2);
    EXPECT_EQ(Scoop().transform().position(), rest);

    // The full scoop back into the tub: nothing.
    Drag(ScoopTouch(), TubAt());
    EXPECT_EQ(GunkanManager().toDest, 2);
    EXPECT_EQ(Scoop().scoopState, ScoopState::wait);

    // Onto the piece: it pours; the piece's first helping waits at its start until the pour
    // has ended, then shows.
    engine::SkeletonAnimation& piece = *GunkanManager().CurrentPiece();
    Drag(ScoopTouch(), PieceAt());
    ASSERT_TRUE(RunUntil([&] { return Scoop().scoopState == ScoopState::disable; }));
    EXPECT_EQ(Scoop().transform().position(), Scoop().place2);
    EXPECT_EQ(Scoop().bone->currentClip(), g::kUnfillUrchin);
    Frames(20);
    EXPECT_EQ(piece.currentClip(), g::kFill1);
    EXPECT_NEAR(piece.trackTime(), 0, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return GunkanManager().toDest == 3; }));
    ASSERT_TRUE(RunUntil([&] { return piece.isCompleted(); }));
    EXPECT_EQ(piece.currentClip(), g::kFill1);
    EXPECT_TRUE(Logged("Fill1"));

    // The second helping; then the scoop is put aside.
    ScoopTo(TubAt());
    ScoopTo(PieceAt());
    EXPECT_EQ(GunkanManager().toDest, 5);
    EXPECT_EQ(Scoop().scoopState, ScoopState::disable);
    EXPECT_EQ(Scoop().bone->drawOrder(), g::Scoop::kAsideOrder);
}

TEST_F(GunkanTest, ALetGoScoopOrSliceJumpsBackAtMostTenUnits) {
    struct Case {
        const char* what;
        engine::Vec2 dropAt;  // where the thing's own position is let go
    };
    const Case cases[] = {
        {"near its rest position", {-1.5f, 3.0f}},
        {"farther than ten units away", {-8.6f, -4.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(g::kSceneName);
        const engine::Vec3 rest = Scoop().transform().position();
        // The scoop keeps its offset from the finger while dragged.
        const engine::Vec2 grab = ScoopTouch() - rest.xy();
        eng().input().InjectDown(ScreenOf(ScoopTouch()));
        Frames(1);
        eng().input().InjectMove(ScreenOf(c.dropAt + grab));
        Frames(2);
        EXPECT_NEAR(engine::Vec2::Distance(Scoop().transform().position().xy(), c.dropAt), 0,
                    1e-3f);
        eng().input().InjectUp(ScreenOf(c.dropAt + grab));
        Frames(1);
        const float away = engine::Vec2::Distance(c.dropAt, rest.xy());
        const float left = engine::Vec2::Distance(Scoop().transform().position().xy(), rest.xy());
        EXPECT_NEAR(left, std::max(0.0f, away - Scoop().step), 1e-3f);
        EXPECT_EQ(Scoop().scoopState, ScoopState::wait);
    }

    ToppingOn();
    // The slice on top of the two.
    g::Cucumber& slice = *Find(g::kSlicePrefix + std::string("2"))->GetComponent<g::Cucumber>();
    const engine::Vec3 home = slice.defaultPos;
    DragAlong({home.xy(), {-8.5f, 4.8f}});  // clear of the piece
    EXPECT_NEAR(engine::Vec2::Distance(slice.transform().position().xy(), home.xy()),
                engine::Vec2::Distance({-8.5f, 4.8f}, home.xy()) - slice.step, 1e-3f);
    EXPECT_EQ(slice.cucumberState, g::Cucumber::CucumberState::wait);
}

TEST_F(GunkanTest, TwoSlicesFinishAPieceWhichFliesIntoItsBoxAndTheNextComesUp) {
    ChooseDish("海胆军舰寿司", 2);
    Load(g::kSceneName);
    ToppingOn();
    EXPECT_EQ(PlayingVoice(), "加上青瓜");
    EXPECT_FALSE(GunkanManager().CurrentTub()->gameObject().activeSelf());
    EXPECT_EQ(GunkanManager().toDest, 1);
    // Laid out fanned from the anchor, one behind the other.
    for (int i = 0; i < g::kSlicesPerPiece; ++i) {
        const float k = static_cast<float>(i);
        const engine::Vec3 expected = g::kSlicesAt + engine::Vec3{0.5f * k, 0.2f * k, 1};
        EXPECT_EQ(Find(g::kSlicePrefix + std::to_string(i + 1))->transform().position(), expected);
    }

    engine::SkeletonAnimation& piece = *GunkanManager().CurrentPiece();
    Drag(WorldOf(g::kSlicePrefix + std::string("2")), PieceAt());
    EXPECT_EQ(Find(g::kSlicePrefix + std::string("2")), nullptr);
    EXPECT_EQ(GunkanManager().doCucumberNum, 1);
    // The first slice is shown in place while the piece waits for the second.
    Frames(30);
    EXPECT_EQ(piece.currentClip(), g::kFill3);
    EXPECT_NEAR(piece.trackTime(), 0, 1e-4f);
    EXPECT_TRUE(GunkanManager().nowShouldPlayAnim);

    // The scoop cannot be taken while the piece is on its way.
    const engine::Vec2 touch = ScoopTouch();
    Drag(WorldOf(g::kSlicePrefix + std::string("1")), PieceAt());
    EXPECT_TRUE(GunkanManager().isFinishSushi);
    TapAt(touch);
    EXPECT_NE(Scoop().scoopState, ScoopState::moving);

    // It shrinks steadily on its way and ends in the first box at 0.3 of its size.
    float last = piece.transform().localScale.x;
    bool steady = true;
    while (GunkanManager().sushiIndex == 0 && GunkanManager().isFinishSushi) {
        Frames(1);
        const float now = piece.transform().localScale.x;
        steady = steady && now <= last + 1e-5f && last - now < 0.1f;
        last = now;
    }
    EXPECT_TRUE(steady);
    EXPECT_EQ(GunkanManager().sushiIndex, 1);
    EXPECT_EQ(piece.gameObject().parent(), GunkanManager().box[0].get());
    EXPECT_NEAR(piece.transform().localScale.x, g::GunkanManager::kBoxScale, 1e-5f);
    EXPECT_FALSE(piece.gameObject().GetComponent<engine::Collider2D>()->enabled());
    ASSERT_TRUE(RunUntil([&] { return !GunkanManager().nowShouldPlayAnim; }));
    EXPECT_EQ(piece.currentClip(), g::kFill4);

    // The next piece and tub, and the scoop ready again.
    engine::SkeletonAnimation& next = *GunkanManager().CurrentPiece();
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_TRUE(GunkanManager().CurrentTub()->gameObject().activeSelf());
    EXPECT_NE(next.gameObject().GetComponent<g::AddEventListener>(), nullptr);
    EXPECT_EQ(next.currentClip(), g::kPieceIdle);
    EXPECT_EQ(Scoop().scoopState, ScoopState::wait);
    EXPECT_EQ(Scoop().sushiState, g::Scoop::SushiState::empty);
    EXPECT_EQ(Scoop().bone->drawOrder(), g::kScoopOrder);
}

TEST_F(GunkanTest, ThreePiecesGoIntoTheCarriedBoxesThePhaseFlowIsToldOnceAndThePlateTakesThem) {
    ChooseDish("鱼子酱军舰寿司", 2);
    Load(g::kSceneName);
    EXPECT_TRUE(kit::SushiMakeTimer::Instance().IsStart);
    for (int n = 1; n <= g::kPieces; ++n) {
        SCOPED_TRACE(n);
        presentation::VoiceManager::Instance().StopVoice();
        ToppingOn();
        // Only the first piece says to add the cucumber.
        EXPECT_EQ(PlayingVoice() == "加上青瓜", n == 1);
        SlicesOn();
    }
    EXPECT_EQ(LogCount("AddEventListener_MoveToBox"), 2u);
    EXPECT_TRUE(Logged("全部完成"));
    EXPECT_TRUE(GunkanManager().finished());
    EXPECT_FALSE(kit::SushiMakeTimer::Instance().IsStart);
    EXPECT_EQ(LogCount("开始获取当前菜式"), 1u);
    kit::SushiContainers& carried = kit::SushiContainers::Instance();
    for (int i = 0; i < g::kPieces; ++i) {
        const engine::GameObject* holder =
            &carried.objContainers[static_cast<std::size_t>(i)]->sushiToEat->gameObject();
        EXPECT_EQ(holder, GunkanManager().box[static_cast<std::size_t>(i)].get());
        ASSERT_EQ(holder->children().size(), 1u) << i;
        EXPECT_EQ(holder->children().front()->name(), g::kPiecePrefix + std::to_string(i + 1));
    }
    ASSERT_TRUE(RunUntil([&] { return Data().GetDishData("鱼子酱军舰寿司")->curPhase == 3; }));

    // The plate shows the carried pieces, smaller, and lifts one while it is held.
    Load("寿司摆盘");
    for (int i = 1; i <= 3; ++i) {
        const auto* shown = Find("寿司" + std::to_string(i))
                                ->GetComponent<stations::plating::GetSushiFromContainer>();
        ASSERT_TRUE(shown->carried()) << i;
        EXPECT_EQ(shown->objSushi->name(), g::kPiecePrefix + std::to_string(i));
        EXPECT_FLOAT_EQ(shown->objSushi->transform().localScale.x, 0.6f);
    }
    auto* bone = Find("寿司1")
                     ->GetComponent<stations::plating::GetSushiFromContainer>()
                     ->objSushi->GetComponent<engine::SkeletonAnimation>();
    const int order = bone->drawOrder();
    eng().input().InjectDown(ScreenOf(WorldOf("寿司1")));
    Frames(2);
    EXPECT_EQ(bone->drawOrder(), order + stations::plating::GetSushiFromContainer::kRaise);
    eng().input().InjectUp(ScreenOf(WorldOf("寿司1")));
    Frames(2);
    EXPECT_EQ(bone->drawOrder(), order);
}

TEST_F(GunkanTest, EachGunkanDishShowsItsOwnTopping) {
    struct Case {
        const char* dish;
        g::ToppingLook look;
        const char* fill;
        const char* pour;
    };
    const Case cases[] = {
        {"海胆军舰寿司", g::ToppingLook::urchin, g::kFillUrchin, g::kUnfillUrchin},
        {"鱼子酱军舰寿司", g::ToppingLook::caviar, g::kFillCaviar, g::kUnfillCaviar},
        {"虾生寿司", g::ToppingLook::urchin, g::kFillUrchin, g::kUnfillUrchin},  // played alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        Data().SaveSelectDish(c.dish);
        Load(g::kSceneName);
        EXPECT_EQ(Scoop().animation1, c.fill);
        EXPECT_EQ(Scoop().animation2, c.pour);
        // Caviar is drawn as beads, sea urchin as lobes, in the scoop and on the piece.
        const bool beads = c.look == g::ToppingLook::caviar;
        for (engine::GameObject* shown :
             {&GunkanManager().CurrentPiece()->gameObject(), &Scoop().gameObject()}) {
            EXPECT_EQ(shown->FindDescendant("bead") != nullptr, beads) << shown->name();
            EXPECT_EQ(shown->FindDescendant("lobe") != nullptr, !beads) << shown->name();
        }
    }
}

}  // namespace

namespace {

TEST_F(GunkanTest, AScoopDraggedWhenTheExitPanelOpensIsLetGo) {
    (void)ads::UIExitGame::Instance();  // the run's exit panel, as the game starts it
    const engine::Vec3 rest = Scoop().transform().position();
    const engine::Vec2 from = ScoopTouch();
    const engine::Vec2 tub = TubAt();
    eng().input().InjectDown(ScreenOf(from));
    Frames(1);
    eng().input().InjectMove(ScreenOf(from + (tub - from) * 0.3f));
    Frames(2);
    ASSERT_EQ(Scoop().scoopState, ScoopState::moving);
    eng().input().InjectBack();
    Frames(2);
    ASSERT_TRUE(ads::UIExitGame::Instance().shown());
    EXPECT_EQ(Scoop().scoopState, ScoopState::wait);
    // The finger that stays down and slides on to the tub moves nothing under the panel.
    for (int i = 1; i <= 10; ++i) {
        eng().input().InjectMove(ScreenOf(from + (tub - from) * (0.3f + 0.07f * i)));
        Frames(1);
    }
    eng().input().InjectUp(ScreenOf(tub));
    Frames(2);
    EXPECT_EQ(Scoop().scoopState, ScoopState::wait);
    EXPECT_NE(Scoop().sushiState, g::Scoop::SushiState::fill);
    TapWidget("ExitGameClose");
    Seconds(1);
    EXPECT_EQ(Scoop().scoopState, ScoopState::wait);
    EXPECT_EQ(Scoop().transform().position(), rest);
    // A new press drags again.
    ScoopTo(tub);
    EXPECT_EQ(Scoop().sushiState, g::Scoop::SushiState::fill);
}

}  // namespace
