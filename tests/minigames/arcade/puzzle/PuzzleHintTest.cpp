// The puzzle's stuck hand: it slides the block of the next move of the shortest way out, comes
// at once after a move that does not bring the sushi nearer, and goes with a right move.
#include <vector>

#include "engine/io/Preferences.h"
#include "kit/StuckHand.h"
#include "minigames/arcade/puzzle/PuzzleHint.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "stations/StationFixture.h"

namespace {

namespace pz = minigames::puzzle;

class PuzzleHintTest : public StationTest {
  protected:
    kit::StuckHand& Hand() { return kit::StuckHand::Instance(); }
    engine::GameObject* Block(int i) { return world().Find(pz::kBlockPrefix + std::to_string(i)); }
};

TEST_F(PuzzleHintTest, TheHandSlidesTheNextMoveAndComesAtOnceAfterAMoveAwayFromTheExit) {
    // Board 2 after the first visit: the target in the exit row, one block to move out of its
    // way first; no lesson.
    engine::Preferences::Get().SetInt(pz::kLevelKey, 2);
    engine::Preferences::Get().SetString(pz::kFirstRunKey, "true");
    Load(pz::kSceneName);
    Frames(2);
    EXPECT_FALSE(Hand().isShown());
    ASSERT_TRUE(RunUntil([&] { return Hand().isShown(); }, pz::PuzzleHint::kIdleSeconds + 0.5));
    ASSERT_EQ(Hand().expected(), kit::StuckHand::Gesture::drag);

    // The target pulled back from the exit: the hand is back at once.
    engine::GameObject* target = Block(0);
    const engine::Vec2 t = target->transform().position().xy();
    DragAlong({t, t + engine::Vec2{-pz::kCellUnits, 0}}, 20);
    Frames(2);
    EXPECT_TRUE(Hand().isShown());

    // Following the hand's slide (a move of the plan) sends it away. The slide starts on the
    // centre of the block to move and ends where it is to go: over one loop of the slide, the
    // block centre it passes and the point farthest from it.
    std::vector<engine::Vec2> loop;
    for (int frame = 0; frame < 180; ++frame, Frames(1)) loop.push_back(Hand().fingertip());
    engine::Vec2 from{};
    float nearest = 1e9f;
    for (int i = 0; Block(i); ++i)
        for (const engine::Vec2 p : loop) {
            const engine::Vec2 centre = Block(i)->transform().position().xy();
            if ((p - centre).Length() < nearest) nearest = (p - centre).Length(), from = centre;
        }
    ASSERT_LT(nearest, 0.05f);
    engine::Vec2 end = from;
    for (const engine::Vec2 p : loop)
        if ((p - from).Length() > (end - from).Length()) end = p;
    ASSERT_GT((end - from).Length(), 0.5f);
    DragAlong({from, end}, 30);
    Frames(2);
    EXPECT_FALSE(Hand().isShown());
}

}  // namespace
