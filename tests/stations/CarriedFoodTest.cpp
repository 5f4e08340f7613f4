// The pieces pressed at the pinching station are the ones laid out at the plating station and
// handed back to the carried slots for the customer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/carried/Container.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/GameManager.h"
#include "stations/sushi/pinching/PinchingFixture.h"
#include "stations/sushi/plating/GetSushiFromContainer.h"
#include "stations/sushi/plating/PlatingManager.h"
#include "stations/sushi/plating/PlatingNames.h"

namespace {

namespace plating = stations::plating::PlatingNames;
using presentation::SceneNames::kPinching;
using presentation::SceneNames::kPlating;
using presentation::SceneNames::kRestaurant;

class CarriedFoodTest : public PinchingTest {
  protected:
    // The carried piece shown on each plate piece, in order.
    std::vector<engine::GameObject*> Shown() {
        std::vector<engine::GameObject*> shown;
        for (int i = 1; i <= plating::kPieces; ++i) {
            auto* plate =
                Find(plating::Piece(i))->GetComponent<stations::plating::GetSushiFromContainer>();
            EXPECT_TRUE(plate->carried()) << i;
            shown.push_back(plate->objSushi.get());
        }
        return shown;
    }
    bool InPlating() {
        return eng().scenes().activeScene() == kPlating &&
               stations::plating::PlatingManager::Instance();
    }
};

TEST_F(CarriedFoodTest, PiecesMadeByPinchingArePlatedAndGoBackToTheirSlots) {
    ChooseDish("虾生寿司", 1);
    Load(kPinching);
    for (int piece = 1; piece <= 3; ++piece) MakePiece(piece);
    const std::vector<engine::GameObject*> made = PiecesInSlots();
    ASSERT_EQ(made.size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return InPlating(); }, 10));
    Frames(1);
    EXPECT_EQ(Shown(), made);
    EXPECT_NEAR(made[0]->transform().localScale.x, 0.6f, 1e-5);

    // A replay from the pause panel keeps them.
    ASSERT_TRUE(presentation::SceneLoader::ReloadCurrent());
    Frames(2);
    EXPECT_EQ(Shown(), made);

    for (int i = 1; i <= plating::kPieces; ++i) Drag(plating::Piece(i), plating::Place(i));
    for (const auto& [decoration, place] : plating::kDecorationPlaces) Drag(decoration, place);
    ASSERT_TRUE(RunUntil([] { return engine::Logger::Get().Contains("将寿司放回盘内"); }));
    kit::SushiContainers& carried = kit::SushiContainers::Instance();
    for (int i = 0; i < 3; ++i) {
        kit::Container* slot = carried.objContainers[static_cast<std::size_t>(i)].get();
        ASSERT_TRUE(slot);
        EXPECT_EQ(made[static_cast<std::size_t>(i)]->parent(), &slot->sushiToEat->gameObject());
        EXPECT_EQ(slot->sushiToEat->gameObject().parent(), &slot->gameObject());
    }
    ASSERT_TRUE(RunUntil([&] { return eng().scenes().activeScene() == kRestaurant; }, 10));
    Frames(1);
    // Carried into the restaurant, one piece on each plate.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(carried.objContainers[i]->sushiToEat->gameObject().children(),
                  std::vector<engine::GameObject*>{made[i]});
    const save::GameData data = Data().GetGameData();
    EXPECT_EQ(data.gameState, save::GameState::onGameFinished);
    EXPECT_FLOAT_EQ(data.allTime, 120);  // pinching only: plating leaves the make timer alone
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 2);
}

}  // namespace
