// The pinching station "捏寿司", built with its real builder and played by touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/carried/SushiContainers.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "kit/order/SushiMakeTimer.h"
#include "stations/sushi/pinching/PinchingFixture.h"
#include "stations/sushi/pinching/PinchingFigures.h"

namespace names = stations::pinching::PinchingNames;
using presentation::SceneNames::kPinching;
using presentation::SceneNames::kPlating;

namespace {

TEST_F(PinchingTest, TapsPinchOnlyOnceTheHandIsInPlaceAndExactlyThePressesNeeded) {
    Load(kPinching);
    SushiCamera& camera = SushiCamera::Instance();
    ASSERT_TRUE(RunUntil([&] { return camera.cameraState == SushiCamera::CameraState::wait; }));
    // Zoomed towards the rice tub's quarter, as far as the full view allows.
    EXPECT_NEAR(camera.transform().position().x, -9.6f * (1 - 4 / 5.4f), 1e-3);
    EXPECT_NEAR(camera.transform().position().y, -5.4f * (1 - 4 / 5.4f), 1e-3);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 4);

    Tap(names::RiceSource(1));
    EXPECT_TRUE(Logged("点中" + names::RiceSource(1)));
    Sushi& rice = Portion();
    EXPECT_EQ(rice.sushiState, Sushi::SushiState::move);
    EXPECT_EQ(camera.cameraState, SushiCamera::CameraState::back);
    TapBoard();  // still flying
    ASSERT_TRUE(RunUntil([&] { return rice.sushiState == Sushi::SushiState::waitToPinch; }));
    EXPECT_EQ(Hands(), HandState::ready);
    TapBoard();  // the right hand is still on its way
    EXPECT_EQ(rice.pinchCount, 0);

    ASSERT_TRUE(RunUntil([&] { return Hands() == HandState::waitToPinch; }));
    TapBoard();
    EXPECT_EQ(rice.pinchCount, 1);
    EXPECT_EQ(Hands(), HandState::pinching);
    TapBoard();  // during the pressing animation
    EXPECT_EQ(rice.pinchCount, 1);
    ASSERT_TRUE(RunUntil([&] { return Hands() == HandState::waitToPinch; }));
    // A release anywhere pinches, not only over the portion.
    TapAt({8, 4});
    EXPECT_EQ(rice.pinchCount, 2);
    ASSERT_TRUE(RunUntil([&] { return Hands() == HandState::waitToPinch; }));
    TapBoard();
    ASSERT_TRUE(RunUntil([&] { return Manager().curPhase == 1; }));
    EXPECT_EQ(rice.pinchCount, 3);
    EXPECT_EQ(rice.pinchCount, rice.pinchesNeeded());
    TapBoard();  // the rice is done: nothing until the topping is ready
    EXPECT_EQ(rice.pinchCount, 3);
    EXPECT_TRUE(RunUntil([&] { return Hands() == HandState::wait; }));

    // The topping of the default dish takes two pinches, then the piece goes to its slot.
    EXPECT_TRUE(Find(names::Step(2)) && Find(names::ToppingSource(1)));
    EXPECT_EQ(PinchUntilDone(TakeAndWaitForHands(names::ToppingSource(1))), 2);
    EXPECT_TRUE(Logged("点中" + names::ToppingSource(1)));
    ASSERT_TRUE(RunUntil([&] { return LogCount("移动完毕") == 1; }));
    EXPECT_EQ(Manager().curPhase, 2);
    EXPECT_TRUE(Find(names::Step(3)));
}

TEST_F(PinchingTest, SixStepsPutThreePiecesInTheCarriedSlotsAndReportToThePhaseFlow) {
    ChooseDish("虾生寿司", 1);
    Load(kPinching);
    const double started = eng().clock().time();
    for (int piece = 1; piece <= 3; ++piece) MakePiece(piece);
    const double worked = eng().clock().time() - started;

    EXPECT_EQ(Manager().curPhase, 6);
    EXPECT_TRUE(Logged("东西全部捏好"));
    EXPECT_FALSE(kit::SushiMakeTimer::Instance().IsStart);
    const std::vector<engine::GameObject*> pieces = PiecesInSlots();
    ASSERT_EQ(pieces.size(), 3u);
    for (engine::GameObject* piece : pieces) {
        std::vector<Sushi*> portions;
        for (engine::GameObject* child : piece->children())
            if (Sushi* s = child->GetComponent<Sushi>()) portions.push_back(s);
        ASSERT_EQ(portions.size(), 2u);
        // Rice first; the topping lies on top of it.
        EXPECT_EQ(portions[0]->pinchCount, 3);
        EXPECT_EQ(portions[1]->pinchCount, 2);
        EXPECT_GT(portions[1]->boneSushi->drawOrder(), portions[0]->boneSushi->drawOrder());
        EXPECT_NEAR(piece->transform().lossyScale().x, 0.2f, 0.02f);
    }

    // The phase flow took over: the time is recorded and the plating station comes next.
    kit::GameManager& flow = kit::GameManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return flow.sceneName == kPlating; }));
    const save::GameData data = Data().GetGameData();
    EXPECT_NEAR(data.makeTime, worked, 0.1);
    EXPECT_FLOAT_EQ(data.allTime, 120);  // the pinching allowance
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 2);
    EXPECT_EQ(LogCount("开始获取当前菜式"), 1u);
}

TEST_F(PinchingTest, TheChosenDishPicksTheToppingSet) {
    struct Case {
        const char* dish;
        const char* shown;  // null: no set
    };
    const Case cases[] = {{"虾生寿司", names::kShrimpSet},
                          {"鱿鱼寿司", names::kSquidSet},
                          {"金枪鱼寿司", names::kTunaSet},
                          {"拉面", nullptr}};
    for (const Case& c : cases) {
        Data().SaveSelectDish(c.dish);
        Load(kPinching);
        for (const char* set : {names::kShrimpSet, names::kSquidSet, names::kTunaSet})
            EXPECT_EQ(Find(set) != nullptr, c.shown && std::string(c.shown) == set)
                << c.dish << " " << set;
    }
}

TEST_F(PinchingTest, EveryPressedDishHasAToppingTheStationKnows) {
    for (const kit::ScrollDishData& dish : kit::ScrollDishTable::Load().dishes) {
        if (dish.facts.pieceKind != kit::PieceKind::nigiri) continue;
        EXPECT_TRUE(stations::pinching::ToppingNamed(dish.facts.topping)) << dish.dishName;
    }
}

TEST_F(PinchingTest, ReplayingTheStationStartsWithEmptySlots) {
    Load(kPinching);
    MakePiece(1);
    ASSERT_EQ(PiecesInSlots().size(), 1u);
    ASSERT_TRUE(presentation::SceneLoader::ReloadCurrent());
    Frames(2);
    EXPECT_TRUE(PiecesInSlots().empty());
    EXPECT_EQ(Manager().curPhase, 0);
    MakePiece(1);
    EXPECT_EQ(PiecesInSlots().size(), 1u);
}

}  // namespace
