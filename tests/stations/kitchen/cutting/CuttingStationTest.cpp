// The cutting station as a whole: its food table against the dishes and drawings, the
// first-run tip, and what it does for a dish it has nothing for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/TipsDirection.h"
#include "stations/kitchen/cutting/CuttingFixture.h"

namespace {

TEST_F(CuttingTest, EveryDishThatPassesThroughTheStationHasFoodsWithEveryAnimationTheyNeed) {
    const stations::cutting::CutFoodTable table =
        stations::cutting::CutFoodTable::Load(stations::cutting::kTablePath);
    int dishes = 0;
    for (const kit::ScrollDishData& dish : kit::ScrollDishTable::Load().dishes) {
        bool cut = false;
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
            ASSERT_EQ(food.cutPhaseData.size(), table.foods.at(name).cutPhaseData.size());
            for (const stations::cutting::CutPhaseData& phase : food.cutPhaseData) {
                EXPECT_TRUE(food.food->HasClip(phase.cutAnimationName)) << phase.cutAnimationName;
                EXPECT_TRUE(food.food->HasClip(phase.cutOverAnimationName))
                    << phase.cutOverAnimationName;
                EXPECT_TRUE(phase.objWith.alive());
            }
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
        EXPECT_FALSE(problem.empty());
    }
    std::string problem;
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
    EXPECT_FALSE(engine::Preferences::Get().HasKey(stations::cutting::kTutorialKey));
    Seconds(0.7);
    EXPECT_FALSE(Find(stations::cutting::kTipsObject));
    EXPECT_EQ(engine::Preferences::Get().GetString(stations::cutting::kTutorialKey), "true");

    Start(Table({Phase("fromTo", "down", {0, 3}, 5)}), false);
    EXPECT_TRUE(Logged("并不是第一次运行，关闭提示脚本"));
    EXPECT_FALSE(Find(stations::cutting::kTipsObject));
}

TEST_F(CuttingTest, TheFirstPhaseShowsItsKnifeAndPointerAtHome) {
    Start(Table({Phase("fromTo", "down", {1, 3}, 5), Phase("fromTo", "upDown", {-1, 3}, 5)}));
    CutFood& food = *Food();
    const engine::Vec2 home = food.transform().position().xy() + engine::Vec2{1, 3};
    EXPECT_EQ(food.HomePoint(), home);
    EXPECT_EQ(ToolAt(), home);
    presentation::TipsDirection& pointer = presentation::TipsDirection::Instance();
    EXPECT_EQ(pointer.type, presentation::TipsDirectionType::down);
    EXPECT_EQ(pointer.transform().position().xy(), home);
    EXPECT_FALSE(Find(stations::cutting::ToolName(1)));  // the next phase's knife waits
}

TEST_F(CuttingTest, ADishWithNothingToCutUsesTheFirstEntryAndAnEmptyTableEndsTheStation) {
    stations::cutting::CutFoodTable table = Table({Phase("fromTo", "down", {0, 3}, 5)});
    table.cutFoodPhaseData.front().dishName = "别的寿司";
    Start(table);
    EXPECT_TRUE(Logged("cutting for 别的寿司 instead"));
    EXPECT_FALSE(kit::Station::Instance().finished());

    Start({}, false);
    EXPECT_TRUE(RunUntil([] { return kit::Station::Instance().finished(); }));
    EXPECT_EQ(Food(), nullptr);
}

}  // namespace
