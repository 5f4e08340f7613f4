#pragma once
// Plays the pinching station by touch: takes each ingredient and pinches it until done.
#include <string>
#include <vector>

#include "stations/StationFixture.h"
#include "stations/sushi/pinching/PinchingNames.h"
#include "stations/sushi/pinching/Sushi.h"
#include "stations/sushi/pinching/SushiCamera.h"
#include "stations/sushi/pinching/SushiController.h"
#include "stations/sushi/pinching/SushiGroup.h"
#include "stations/sushi/pinching/SushiManager.h"

class PinchingTest : public StationTest {
  protected:
    using Sushi = stations::pinching::Sushi;
    using SushiCamera = stations::pinching::SushiCamera;
    using SushiController = stations::pinching::SushiController;
    using SushiManager = stations::pinching::SushiManager;
    using HandState = SushiController::SushiControllerState;

    SushiManager& Manager() { return SushiManager::Instance(); }
    HandState Hands() { return SushiController::Instance().sushiControllerState; }

    // The portion taken last (the newest child of the piece being built).
    Sushi& Portion() {
        engine::GameObject* piece = Manager().GetCurSushiGroup();
        EXPECT_TRUE(piece && !piece->children().empty());
        return *piece->children().back()->GetComponent<Sushi>();
    }
    void TapBoard() { TapAt(WorldOf(stations::pinching::PinchingNames::kBoard)); }

    // Takes the ingredient of `source` and waits until a tap would pinch it.
    Sushi& TakeAndWaitForHands(const std::string& source) {
        Tap(source);
        Sushi& portion = Portion();
        EXPECT_TRUE(RunUntil([&] { return Hands() == HandState::waitToPinch; })) << source;
        return portion;
    }
    // Pinches until the ingredient is done; returns the number of pinches it took.
    int PinchUntilDone(Sushi& portion) {
        const int phase = Manager().curPhase;
        int taps = 0;
        while (Manager().curPhase == phase && taps < 10) {
            TapBoard();
            ++taps;
            RunUntil(
                [&] { return Manager().curPhase != phase || Hands() == HandState::waitToPinch; });
        }
        EXPECT_EQ(portion.pinchCount, taps);
        return taps;
    }
    // One whole piece: its rice, then its topping; waits until it lies in its slot.
    void MakePiece(int piece) {
        const std::size_t arrived = LogCount("移动完毕");
        PinchUntilDone(TakeAndWaitForHands(stations::pinching::PinchingNames::RiceSource(piece)));
        PinchUntilDone(
            TakeAndWaitForHands(stations::pinching::PinchingNames::ToppingSource(piece)));
        ASSERT_TRUE(RunUntil([&] { return LogCount("移动完毕") == arrived + 1; }));
        EXPECT_EQ(Manager().curSushiGroupIndex, piece);
    }
    // The pieces lying in the carried slots, slot by slot.
    std::vector<engine::GameObject*> PiecesInSlots() {
        std::vector<engine::GameObject*> pieces;
        for (const engine::ObjectHandle& slot : Manager().objSushiContainers)
            for (engine::GameObject* child : slot->children())
                if (child->GetComponent<stations::pinching::SushiGroup>() &&
                    !child->destroyPending())
                    pieces.push_back(child);
        return pieces;
    }
};
