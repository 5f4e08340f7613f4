// The cutting station as a whole: its food table against the dishes and drawings, the
// first-run tip, and what it does for a dish it has nothing for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "kit/StuckHand.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/TipsDirection.h"
#include "presentation/drawing/PictureBounds.h"
#include "stations/kitchen/cutting/CutGuide.h"
#include "stations/kitchen/cutting/CuttingFixture.h"

namespace {

// Runs the cutting station against the game's own food table and against small tables built by
// hand, and checks what the scene shows after each step. Table checks load and build foods
// directly. Scene checks go through Start, then read the food, the knife, the pointer and the
// stuck hand while frames or touches move time on. What one Start leaves in Preferences is still
// there for the next within the same check, which is how a second visit is played.
TEST_F(CuttingTest, EveryDishThatPassesThroughTheStationHasFoodsWithEveryAnimationTheyNeed) {
    const stations::cutting::CutFoodTable table =
        stations::cutting::CutFoodTable::Load(stations::cutting::kTablePath);
    int dishes = 0;
    for (const kit::ScrollDishData& dish : kit::ScrollDishTable::Load().dishes) {
        bool cut = false;
        // A dish counts once however many of its phases are cutting ones, so the total further
        // down is of dishes and not of phases.
        for (const auto& phase : dish.phaseData) cut = cut || phase.gameName == "切菜";
        if (!cut) continue;
        ++dishes;
        SCOPED_TRACE(dish.dishName);
        const stations::cutting::CutFoodPhaseRecord* entry = table.Find(dish.dishName);
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(entry->prefObject.empty());
        for (const std::string& name : entry->prefObject) {
            SCOPED_TRACE(name);
            engine::GameObject* root = stations::cutting::BuildCutFood(table, name);
            ASSERT_NE(root, nullptr);
            const CutFood& food = *root->GetComponent<CutFood>();
            // Compares the built food with its record, so a phase dropped while building fails
            // here rather than just shortening the loop below.
            ASSERT_EQ(food.cutPhaseData.size(), table.foods.at(name).cutPhaseData.size());
            for (const stations::cutting::CutPhaseData& phase : food.cutPhaseData) {
                EXPECT_TRUE(food.food->HasClip(phase.cutAnimationName)) << phase.cutAnimationName;
                EXPECT_TRUE(food.food->HasClip(phase.cutOverAnimationName))
                    << phase.cutOverAnimationName;
                EXPECT_TRUE(phase.objWith.alive());
            }
            // Each food is removed before the next is built, so they don't pile up in the world.
            root->Destroy();
        }
    }
    EXPECT_EQ(dishes, 4);  // squid, tuna and the two rolls
    EXPECT_FALSE(Logged("left out"));
}

TEST_F(CuttingTest, APhaseRecordThatCannotBeCutIsLeftOut) {
    struct Case {
        std::string why;
        stations::cutting::CutPhaseRecord record;
    };
    // Every bad case starts from the same valid record and changes one field, so a refusal can
    // only come from that field. The base is upDown because a zero range is refused for sawing but
    // accepted for a one-way stroke, as the peel record below shows.
    auto with = [](auto change) {
        stations::cutting::CutPhaseRecord r = Phase("fromTo", "upDown", {0, 3}, 2);
        change(r);
        return r;
    };
    const std::vector<Case> cases = {
        {"unknown type", with([](auto& r) { r.cutType = "chop"; })},
        {"unknown direction", with([](auto& r) { r.cutDirection = "diagonal"; })},
        {"no length", with([](auto& r) { r.cutLength = 0; })},
        {"no range to saw in", with([](auto& r) { r.cutRange = 0; })},
        {"unknown tool", with([](auto& r) { r.tool = "spoon"; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string problem;
        EXPECT_FALSE(stations::cutting::ToPhase(c.record, problem));
        // A refusal must also give its reason, not just an empty result.
        EXPECT_FALSE(problem.empty());
    }
    std::string problem;
    // The last argument is the range, here 0. Type "peel" with no tool set by the test gives the
    // hand.
    const auto peel = stations::cutting::ToPhase(Phase("peel", "down", {0, 1}, 2, 0), problem);
    ASSERT_TRUE(peel) << problem;  // one-way strokes need no range
    EXPECT_EQ(peel->tool, stations::cutting::CutTool::hand);
    EXPECT_EQ(peel->data.cutDirection, stations::cutting::CutDirection::down);
}

TEST_F(CuttingTest, TheFirstVisitShowsTheTipForTwoSecondsAndLaterVisitsDoNot) {
    Start(Table({Phase("fromTo", "down", {0, 3}, 5)}), false);
    EXPECT_TRUE(Logged("是第一次运行，启动教学"));
    EXPECT_TRUE(Find(stations::cutting::kTipsObject));
    Seconds(1.5);
    EXPECT_TRUE(Find(stations::cutting::kTipsObject));
    // The key is written when the tip goes, not when it appears, so a visit broken off during the
    // tip would still count as the first.
    EXPECT_FALSE(engine::Preferences::Get().HasKey(stations::cutting::kTutorialKey));
    // 1.5 s and 0.7 s make 2.2 s, just past the two seconds the tip stays.
    Seconds(0.7);
    EXPECT_FALSE(Find(stations::cutting::kTipsObject));
    EXPECT_EQ(engine::Preferences::Get().GetString(stations::cutting::kTutorialKey), "true");

    // Same table, but the key stored by the first visit is still set, so this start takes the
    // other branch.
    Start(Table({Phase("fromTo", "down", {0, 3}, 5)}), false);
    EXPECT_TRUE(Logged("并不是第一次运行，关闭提示脚本"));
    EXPECT_FALSE(Find(stations::cutting::kTipsObject));
}

TEST_F(CuttingTest, TheFirstPhaseShowsItsKnifeAtHomeAndTheNextKnifeWaits) {
    Start(Table({Phase("fromTo", "down", {1, 3}, 5), Phase("fromTo", "upDown", {-1, 3}, 5)}));
    CutFood& food = *Food();
    // A phase's position is an offset from the food, not a world point: with the food at (2, 0),
    // the offset (1, 3) would put the knife at (3, 3).
    const engine::Vec2 home = food.transform().position().xy() + engine::Vec2{1, 3};
    EXPECT_EQ(food.HomePoint(), home);
    EXPECT_EQ(ToolAt(), home);
    EXPECT_FALSE(Find(stations::cutting::ToolName(1)));  // the next phase's knife waits
}

// Every phase of every food in the game's table: the pointer stands clear of the tool the
// child is to take, all through its motion, and a one-way stroke shows a hand sliding that way.
TEST_F(CuttingTest, EveryPointerStandsBesideItsToolAndASlidingHandShowsTheOneWayStrokes) {
    using presentation::drawing::PictureBounds;
    using stations::cutting::CutDirection;
    const auto game = stations::cutting::CutFoodTable::Load(stations::cutting::kTablePath);
    ASSERT_FALSE(game.foods.empty());
    for (const auto& [name, record] : game.foods) {
        // Each food gets a table of its own with a single entry for the dish being played, so
        // Start has no other food to pick.
        stations::cutting::CutFoodTable table;
        table.foods[name] = record;
        table.cutFoodPhaseData.push_back({kDish, {name}});
        Start(table);
        CutFood& food = *Food();
        for (std::size_t i = 0; i < food.cutPhaseData.size(); ++i) {
            SCOPED_TRACE(name + " phase " + std::to_string(i + 1));
            // Jumps straight to the phase and readies it, so the pointer can be checked without
            // cutting through the phases before it.
            food.curPhase = static_cast<int>(i);
            food.ReadyToCut();
            const auto& phase = food.cutPhaseData[i];
            presentation::TipsDirection& pointer = presentation::TipsDirection::Instance();
            const engine::Vec2 start = pointer.transform().position().xy();
            // Holds the farthest offset from the start seen so far, measured as |x| + |y|. The
            // last frame alone would not do, since a repeating slide may be back near its start by
            // then.
            engine::Vec2 travelled{};
            for (int frame = 0; frame < 60; ++frame) {
                const auto tool = PictureBounds(*phase.objWith.get());
                const auto shown = PictureBounds(pointer.gameObject());
                ASSERT_TRUE(tool && shown);
                if (tool->Overlaps(*shown)) {
                    // Reports without ending the test, so the remaining phases and foods are still
                    // checked; the break keeps it to one report per phase.
                    ADD_FAILURE() << "the pointer covers the tool at frame " << frame;
                    break;
                }
                const engine::Vec2 d = pointer.transform().position().xy() - start;
                if (std::abs(d.x) + std::abs(d.y) > std::abs(travelled.x) + std::abs(travelled.y))
                    travelled = d;
                Frames(1);
            }
            const bool oneWay = phase.cutDirection != CutDirection::upDown &&
                                phase.cutDirection != CutDirection::leftRight &&
                                phase.cutDirection != CutDirection::unlimited;
            EXPECT_EQ(pointer.handShown(), oneWay);
            if (!oneWay) continue;
            // The final branch stands for right, which holds only because the two-way and
            // unlimited directions have already been skipped above.
            const engine::Vec2 way =
                phase.cutDirection == CutDirection::up     ? engine::Vec2{0, 1}
                : phase.cutDirection == CutDirection::down ? engine::Vec2{0, -1}
                : phase.cutDirection == CutDirection::left ? engine::Vec2{-1, 0}
                                                           : engine::Vec2{1, 0};
            // Dot product with the stroke's unit vector. For a down stroke, way is (0, -1), so a
            // travel of (0, -1.5) gives 1.5 and passes, while the same travel upwards gives -1.5
            // and fails.
            EXPECT_GT(travelled.x * way.x + travelled.y * way.y, 1.0f);       // along the stroke
            // Cross product, which is the sideways drift: a travel of (0.2, -1.5) on a down stroke
            // gives -0.2 and fails.
            EXPECT_NEAR(travelled.x * way.y - travelled.y * way.x, 0, 1e-3);  // and only along it
        }
    }
}

// A sawing phase has only arrows: the stuck hand drags the knife along the stroke after the idle
// time, and at once after a press beside the knife; travel sends it away. A one-way phase has
// its own sliding hand, and the stuck hand stays away.
TEST_F(CuttingTest, ASawingPhaseShowsTheStuckHandOnTheKnifeAndAOneWayPhaseLeavesItToItsOwnHand) {
    Start(Table({Phase("fromTo", "upDown", {-1, 3}, 5, 1.5f), Phase("fromTo", "down", {1, 3}, 2)}));
    kit::StuckHand& hand = kit::StuckHand::Instance();
    const engine::Vec2 home = Food()->HomePoint();
    // The half second is slack over the idle time, so the wait doesn't hang on the exact frame.
    ASSERT_TRUE(
        RunUntil([&] { return hand.isShown(); }, kit::StuckHand::kDefaultIdleSeconds + 0.5));
    // The hand covers a share of the range of 1.5, starting at the knife's home and going down.
    EXPECT_TRUE(StuckHandSlides(
        home, home - engine::Vec2{0, stations::cutting::CutGuide::kSawShare * 1.5f}));

    Press(ToolAt());
    Move({0, -1});
    Release();
    EXPECT_FALSE(hand.isShown());
    Press({6, -4});  // beside the knife
    Release();
    EXPECT_TRUE(hand.isShown());

    Press(ToolAt());
    // Strokes alternate up and down, as the first phase is sawn both ways; the wait below needs
    // them to bring it to its end.
    for (int i = 0; i < 4; ++i) Move({0, i % 2 == 0 ? 1.2f : -1.2f});
    Release();
    ASSERT_TRUE(
        RunUntil([&] { return Food()->curPhase == 1 && Food()->cutState == CutState::wait; }));
    // Waits a second longer than the idle time that brought the hand out in the first phase, so
    // its absence here means something.
    Seconds(kit::StuckHand::kDefaultIdleSeconds + 1);
    EXPECT_FALSE(hand.isShown());
    EXPECT_TRUE(presentation::TipsDirection::Instance().handShown());
}

TEST_F(CuttingTest, ADishWithNothingToCutUsesTheFirstEntryAndAnEmptyTableEndsTheStation) {
    stations::cutting::CutFoodTable table = Table({Phase("fromTo", "down", {0, 3}, 5)});
    // Renaming the only entry leaves the played dish without one of its own, which forces the
    // fallback to the first entry.
    table.cutFoodPhaseData.front().dishName = "别的寿司";
    Start(table);
    EXPECT_TRUE(Logged("cutting for 别的寿司 instead"));
    EXPECT_FALSE(kit::Station::Instance().finished());

    // With no entries there is nothing to fall back on: the station finishes without a touch and
    // no food is built.
    Start({}, false);
    EXPECT_TRUE(RunUntil([] { return kit::Station::Instance().finished(); }));
    EXPECT_EQ(Food(), nullptr);
}

}  // namespace
