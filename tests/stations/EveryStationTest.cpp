// Every station of the table of scenes, for every dish whose phase chain passes through it, is
// played to its end by its bot player through touches alone, and then hands over to the phase
// flow. A new station row is covered here without a line of its own.
#include <string>
#include <vector>

#include "kit/order/ScrollDishTable.h"
#include "stations/StationFixture.h"

namespace {

struct StationOfDish {
    std::string dish;
    std::string scene;
    int phase;  // the dish's curPhase while this station is under way (1-based)
};

std::vector<StationOfDish> PlayableStationsOfDishes() {
    std::vector<StationOfDish> cases;
    const kit::ScrollDishTable table = kit::ScrollDishTable::Load();
    for (const kit::ScrollDishData& dish : table.dishes)
        for (std::size_t i = 0; i < dish.phaseData.size(); ++i) {
            const kit::SceneEntry* row =
                kit::FindScene(app::SceneTable(), dish.phaseData[i].gameName);
            if (row && row->player)
                cases.push_back({dish.dishName, row->name, static_cast<int>(i) + 1});
        }
    return cases;
}

}  // namespace

TEST_F(StationTest, EveryStationIsPlayedToItsEndByItsBotAndHandsOverToThePhaseFlow) {
    const std::vector<StationOfDish> cases = PlayableStationsOfDishes();
    ASSERT_FALSE(cases.empty());
    for (const StationOfDish& c : cases) {
        SCOPED_TRACE(c.dish + " / " + c.scene);
        ChooseDish(c.dish, c.phase);
        int exitCode = -1;
        const std::string line = PlayWithBot(c.scene, &exitCode);
        EXPECT_EQ(exitCode, 0) << line;
        EXPECT_EQ(line.rfind(c.scene + " finished in ", 0), 0u) << line;
        // The phase flow moves the dish on to its next phase.
        EXPECT_TRUE(RunUntil([&] {
            return Data().GetDishData(c.dish)->curPhase == c.phase + 1 ||
                   Data().GetGameData().gameState == save::GameState::onGameFinished;
        })) << "phase "
            << Data().GetDishData(c.dish)->curPhase;
    }
}
