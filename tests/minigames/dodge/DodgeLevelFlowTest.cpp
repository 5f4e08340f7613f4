// The dodging game's level flow: which buttons open, what a won level writes, the win and again
// panels, the pause menu, the countdown, the continue offer, and whole levels played by the bot.
#include <array>
#include <vector>

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/ScriptedHost.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "kit/SceneResult.h"
#include "minigames/dodge/DodgeFixture.h"
#include "minigames/dodge/DodgeGameLevel.h"
#include "minigames/dodge/DodgeLevelTable.h"
#include "minigames/dodge/DodgeRobot.h"
#include "minigames/dodge/DodgeTarget.h"

namespace {

namespace dodge = minigames::dodge;
using dodge::DodgeKeys;

// Buttons (1-based) from an array of open flags.
std::vector<int> Numbers(const std::array<bool, 9>& open) {
    std::vector<int> out;
    for (int i = 0; i < 9; ++i)
        if (open[static_cast<std::size_t>(i)]) out.push_back(i + 1);
    return out;
}

TEST(DodgeProgressRules, StoredValuesOpenTheirButtons) {
    struct Case {
        DodgeKeys keys;
        std::vector<int> open;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, {1, 2, 3}}, Case{{1, 0, 0}, {1, 2, 3, 4}},
          Case{{2, 0, 0}, {1, 2, 3, 4, 7}}, Case{{0, 4, 0}, {1, 2, 3, 5}},
          Case{{0, 7, 0}, {1, 2, 3, 5, 8}}, Case{{0, 0, 5}, {1, 2, 3, 6}},
          Case{{0, 0, 8}, {1, 2, 3, 6, 9}}, Case{{2, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}})
        EXPECT_EQ(Numbers(dodge::OpenButtons(c.keys)), c.open)
            << c.keys.robots << "," << c.keys.bombs << "," << c.keys.targets;
}

TEST(DodgeLevelTableData, NineButtonsAsTheLevelTableGivesThem) {
    const dodge::DodgeLevelTable table = dodge::LoadDodgeLevelTable(dodge::kLevelTable);
    struct Row {
        int button;
        const char* animation;
        int templateIndex;
        float countdown;
        int slot;
    };
    const Row rows[] = {{1, "NinjiaVsCatRobot", 4, 10, 0}, {2, "NinJiaVsBomb", 6, 10, 1},
                        {3, "NinjiaVsTarget", 5, 10, 2},   {4, "NinjiaVsCatRobot", 0, 20, 3},
                        {5, "NinJiaVsBomb", 1, 20, 4},     {6, "NinjiaVsTarget", 2, 20, 5},
                        {7, "NinjiaVsCatRobot", 3, 30, 3}, {8, "NinJiaVsBomb", 8, 35, 4},
                        {9, "NinjiaVsTarget", 2, 40, 5}};
    for (const Row& r : rows) {
        const dodge::DodgeLevel* level = table.Level(r.button);
        ASSERT_NE(level, nullptr) << r.button;
        const dodge::DodgeIntro* intro = table.Intro(level->introKind);
        ASSERT_NE(intro, nullptr) << r.button;
        EXPECT_EQ(intro->animation, r.animation) << r.button;
        EXPECT_EQ(intro->templateIndex, r.templateIndex) << r.button;
        EXPECT_EQ(level->countdownSeconds, r.countdown) << r.button;
        EXPECT_EQ(level->slot, r.slot) << r.button;
    }
}

TEST(DodgeLevelTableData, AnUnreadableTableOpensNoLevel) {
    EXPECT_TRUE(dodge::LoadDodgeLevelTable("config/noSuchDodgeTable").levels.empty());
}

// Each level won: what every key holds afterwards and which buttons open on the next visit.
TEST_F(DodgeTest, WinningEachLevelWritesItsKeyAndOpensTheNextButtonOfItsColumn) {
    struct Case {
        int level;
        DodgeKeys before, after;
        std::vector<int> openNextVisit;
    };
    const Case cases[] = {
        {1, {0, 0, 0}, {1, 0, 0}, {1, 2, 3, 4}},
        {2, {0, 0, 0}, {0, 4, 0}, {1, 2, 3, 5}},
        {3, {0, 0, 0}, {0, 0, 5}, {1, 2, 3, 6}},
        {4, {1, 0, 0}, {2, 0, 0}, {1, 2, 3, 4, 7}},
        {5, {0, 4, 0}, {0, 7, 0}, {1, 2, 3, 5, 8}},
        {6, {0, 0, 5}, {0, 0, 8}, {1, 2, 3, 6, 9}},
        // The last row writes what the middle row wrote.
        {7, {2, 0, 0}, {2, 0, 0}, {1, 2, 3, 4, 7}},
        {8, {0, 7, 0}, {0, 7, 0}, {1, 2, 3, 5, 8}},
        {9, {0, 0, 8}, {0, 0, 8}, {1, 2, 3, 6, 9}},
        // A first-row level won again never lowers its column.
        {1, {2, 0, 0}, {2, 0, 0}, {1, 2, 3, 4, 7}},
        {2, {0, 7, 0}, {0, 7, 0}, {1, 2, 3, 5, 8}},
        {3, {0, 0, 8}, {0, 0, 8}, {1, 2, 3, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SetKeys(c.before);
        StartLevel(c.level);
        WinNow();
        EXPECT_EQ(dodge::ReadDodgeKeys(), c.after);
        EXPECT_TRUE(kit::ActiveSceneResult()->success);
        Load(kScene);  // the next visit
        std::array<bool, 9> open{};
        for (int i = 0; i < 9; ++i) open[static_cast<std::size_t>(i)] = Levels().ButtonOpen(i);
        EXPECT_EQ(Numbers(open), c.openNextVisit);
    }
}

TEST_F(DodgeTest, TheWinPanelsNextButtonOpensTheButtonBelowWithABurstAndShowsThePanel) {
    StartLevel(1);
    EXPECT_FALSE(Levels().ButtonOpen(3));
    WinNow();
    EXPECT_TRUE(Shown(dodge::kNextUI));
    EXPECT_EQ(UI()._timeUI->text, "0.0");
    TapNext();
    EXPECT_FALSE(Shown(dodge::kNextUI));
    EXPECT_TRUE(Shown(dodge::kLevelPanel));
    EXPECT_TRUE(Levels().ButtonOpen(3));
    EXPECT_EQ(Ninja(), nullptr);  // the level is gone, the doors open
    EXPECT_NEAR(Find(dodge::kDoorLeft)->transform().position().x, -dodge::kDoorOpenX, 1e-3f);
    // A second level in the same visit is a round of its own.
    Tap(Button(4));
    EXPECT_FALSE(kit::ActiveSceneResult().has_value());
    ASSERT_TRUE(RunUntil([&] { return UI().fighting(); }, 8));
    EXPECT_EQ(UI()._dgindex, 3);
    EXPECT_EQ(UI()._index, 0);
}

TEST_F(DodgeTest, AStandingNinjaLosesLevelOneAndTheAgainPanelPlaysTheSceneAgain) {
    StartLevel(1);
    ASSERT_TRUE(RunUntil([&] { return kit::ActiveSceneResult().has_value(); }, 12));
    EXPECT_FALSE(kit::ActiveSceneResult()->success);
    EXPECT_TRUE(Ninja()->dead());
    EXPECT_TRUE(Shown(dodge::kAgainUI));
    EXPECT_FALSE(UI().fighting());
    EXPECT_EQ(Prefs().GetInt(dodge::kRobotKey, 0), 0);
    EXPECT_TRUE(Logged("LoadNShow(0)"));
    Seconds(0.6);
    const int loads = eng().scenes().loadCount();
    const std::size_t ends = LogCount("Level_DodgeGame_1");
    Tap(dodge::kAgainButton);
    Tap(dodge::kAgainButton);  // a second tap while the panel leaves does nothing
    EXPECT_EQ(LogCount("Level_DodgeGame_1"), ends + 1);
    ASSERT_TRUE(RunUntil([&] { return eng().scenes().loadCount() > loads; }, 3));
    EXPECT_EQ(eng().scenes().loadCount(), loads + 1);
    Frames(2);
    EXPECT_TRUE(Shown(dodge::kLevelPanel));
    EXPECT_FALSE(Shown(dodge::kAgainUI));
    EXPECT_FALSE(kit::ActiveSceneResult().has_value());
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_EQ(Ninja(), nullptr);
}

// Level 1 leaves a child time to find out how the ninja moves: its robots roll in from far
// behind the doors, so a ninja that stands still for the first 5 s is not hit (and is hit before
// the countdown ends).
TEST_F(DodgeTest, LevelOneGivesAStandingChildFiveSecondsBeforeTheFirstHit) {
    StartLevel(1);
    const float countdown = UI()._time;
    ASSERT_TRUE(RunUntil([&] { return Ninja()->dead(); }, 12));
    // The countdown stops when the ninja falls: what it ran is how long the ninja stood.
    EXPECT_GE(countdown - UI()._time, 5.0f);
}

// The game-over panel has a way home beside again (it had only again).
TEST_F(DodgeTest, TheGameOverPanelsHomeButtonGoesBackToTheTitle) {
    StartLevel(1);
    ASSERT_TRUE(RunUntil([&] { return kit::ActiveSceneResult().has_value(); }, 12));
    ASSERT_TRUE(Shown(dodge::kAgainUI));
    Seconds(0.6);
    ASSERT_TRUE(Shown(dodge::kAgainHomeButton));
    Tap(dodge::kAgainHomeButton);
    ASSERT_TRUE(RunUntil(
        [&] { return eng().scenes().activeScene() == presentation::SceneNames::kTitle; }, 5));
}

TEST_F(DodgeTest, TheCountdownEndsOnZeroAndStopsWhenTheNinjaFalls) {
    StartLevel(1);
    UI()._time = 0.05f;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_NE(UI()._timeUI->text.front(), '-');
    }
    EXPECT_FALSE(UI().fighting());
    EXPECT_EQ(UI()._timeUI->text, "0.0");
    EXPECT_TRUE(Logged("时间到了"));

    // A fatal hit stops the countdown: a falling ninja does not win the level afterwards.
    SetKeys({0, 0, 0});
    StartLevel(1);
    UI()._time = 0.3f;
    dodge::DodgeNinja* ninja = Ninja();
    for (auto* robot : world().FindAllOfType<dodge::DodgeRobot>())
        robot->transform().SetPosition(ninja->transform().position());
    ASSERT_TRUE(RunUntil([&] { return ninja->dead(); }, 1));
    EXPECT_FALSE(UI().fighting());
    ASSERT_TRUE(RunUntil([&] { return kit::ActiveSceneResult().has_value(); }, 3));
    EXPECT_FALSE(kit::ActiveSceneResult()->success);
    EXPECT_FALSE(Shown(dodge::kNextUI));
    EXPECT_EQ(Prefs().GetInt(dodge::kRobotKey, 0), 0);
}

TEST_F(DodgeTest, ThePauseMenuFreezesTheGameIgnoresPressesWhileItSlidesAndRestarts) {
    StartLevel(1);
    Seconds(0.6);  // the pause toggle has slid in
    Tap(dodge::kPauseButton);
    EXPECT_FALSE(PauseMenu()._isPauseBtn);  // sliding: a second press is ignored
    const bool closedFlag = PauseMenu()._IsPauseBtn;
    PauseMenu().OnPause();
    EXPECT_EQ(PauseMenu()._IsPauseBtn, closedFlag);
    Seconds(0.3);
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    EXPECT_TRUE(Shown(dodge::kPauseMenu));
    const float left = UI()._time;
    Frames(30);
    EXPECT_EQ(UI()._time, left);
    // The menu's resume button closes it and the countdown goes on.
    Tap(dodge::kResumeButton);
    Seconds(0.4);
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_FALSE(Shown(dodge::kPauseMenu));
    EXPECT_LT(UI()._time, left);

    Tap(dodge::kPauseButton);
    Seconds(0.3);
    const int loads = eng().scenes().loadCount();
    Tap(dodge::kRestartButton);
    Frames(2);
    EXPECT_GT(eng().scenes().loadCount(), loads);
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_TRUE(Logged("点击重来"));
    EXPECT_TRUE(Shown(dodge::kLevelPanel));
}

TEST_F(DodgeTest, ALockedButtonOnlySoundsAndTheReturnButtonGoesToTheTitle) {
    Load(kScene);
    Tap(Button(4));
    Frames(5);
    EXPECT_TRUE(Shown(dodge::kLevelPanel));
    EXPECT_FALSE(Logged("Level_DodgeGame_4"));
    Tap(dodge::kReturnButton);
    ASSERT_TRUE(
        RunUntil([&] { return eng().scenes().activeScene() == presentation::SceneNames::kTitle; }));
    EXPECT_TRUE(Logged("点击返回"));
}

// A robot's touch area, to hit the ninja with.
engine::Collider2D& ARobot(engine::World& world) {
    return *world.FindAllOfType<dodge::DodgeRobot>()
                .front()
                ->gameObject()
                .GetComponent<engine::Collider2D>();
}

TEST_F(DodgeTest, WithTheContinueOfferTheFirstFailureOffersAndTheSecondShowsTheAgainPanel) {
    StartLevel(1);
    UI()._watchVideoContinue = true;
    std::vector<int> offers;
    UI().continueOffer = [&](int templateIndex) { offers.push_back(templateIndex); };
    Ninja()->OnTriggerEnter2D(ARobot(world()));
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 3));
    EXPECT_EQ(offers, std::vector<int>{4});  // level 1's own gentle template
    EXPECT_FALSE(Shown(dodge::kAgainUI));
    EXPECT_FALSE(UI().fighting());
    const float left = UI()._time;
    Seconds(0.5);
    EXPECT_EQ(UI()._time, left);
    UI().ContinueAfterVideo();  // as after a watched video
    Frames(2);
    // The level is made afresh, the countdown goes on from where it stopped, and the ninja's
    // shield takes one hit.
    ASSERT_NE(Ninja(), nullptr);
    EXPECT_FALSE(Ninja()->dead());
    EXPECT_EQ(Ninja()->_hp, 2);
    EXPECT_TRUE(UI().fighting());
    EXPECT_LT(UI()._time, left);
    EXPECT_GT(UI()._time, left - 0.2f);
    Ninja()->OnTriggerEnter2D(ARobot(world()));
    EXPECT_FALSE(Ninja()->dead());
    Ninja()->OnTriggerEnter2D(ARobot(world()));
    EXPECT_TRUE(Ninja()->dead());
    ASSERT_TRUE(RunUntil([&] { return Shown(dodge::kAgainUI); }, 3));
    EXPECT_EQ(offers.size(), 1u);

    // Without the offer the first failure shows the again panel at once.
    StartLevel(1);
    Ninja()->OnTriggerEnter2D(ARobot(world()));
    ASSERT_TRUE(RunUntil([&] { return Shown(dodge::kAgainUI); }, 3));
    EXPECT_TRUE(Logged("LoadNShow(0)"));
}

TEST_F(DodgeTest, InATargetLevelAFightBackEndsItUnlessAContinueGaveTwoLives) {
    // Without the offer the first fight-back ends the level, the game frozen under the panel.
    StartLevel(3);
    UI().OnTargetFoughtBack();
    ASSERT_TRUE(RunUntil([&] { return Shown(dodge::kAgainUI); }, 1));
    Seconds(0.6);
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    EXPECT_FALSE(kit::ActiveSceneResult()->success);
    EXPECT_FALSE(UI().fighting());

    eng().clock().SetTimeScale(1);
    StartLevel(3);
    UI()._watchVideoContinue = true;
    int offers = 0;
    UI().continueOffer = [&](int) { ++offers; };
    UI().OnTargetFoughtBack();  // the offer; the level goes a second later
    EXPECT_EQ(offers, 1);
    UI().OnTargetFoughtBack();  // a second fight-back meanwhile is not counted
    Seconds(1.2);
    EXPECT_EQ(offers, 1);
    UI().ContinueAfterVideo();
    Frames(2);
    EXPECT_EQ(UI().levelhp, 2);
    EXPECT_EQ(Ninja()->_hp, 2);
    UI().OnTargetFoughtBack();  // costs a life
    EXPECT_EQ(UI().levelhp, 1);
    EXPECT_FALSE(Shown(dodge::kAgainUI));
    EXPECT_TRUE(UI().fighting());
    Seconds(1.2);
    UI().OnTargetFoughtBack();  // ends the level
    EXPECT_TRUE(Shown(dodge::kAgainUI));
    EXPECT_FALSE(UI().fighting());
}

TEST_F(DodgeTest, TheVictoryWithOneEnemyLeftStillShowsTheWinPanel) {
    StartLevel(1);
    auto robots = world().FindAllOfType<dodge::DodgeRobot>();
    ASSERT_GE(robots.size(), 2u);
    for (std::size_t i = 1; i < robots.size(); ++i) robots[i]->gameObject().Destroy();
    Frames(1);
    WinNow();
    EXPECT_TRUE(Shown(dodge::kNextUI));
    EXPECT_EQ(LogCount("胜利"), 1u);
}

// The bot, by touch alone: level 1 from the command line's row, and one level of each enemy
// kind, the harder bomb level (the block and single bombs) and the last target level too.
TEST_F(DodgeTest, TheBotWinsLevelOneAndButtonFourIsOpenOnTheNextVisit) {
    int code = -1;
    const std::string line = PlayWithBot(kScene, &code);
    EXPECT_EQ(code, 0) << line;
    EXPECT_EQ(line.rfind("DodgeGame won in ", 0), 0u) << line;
    EXPECT_EQ(Prefs().GetInt(dodge::kRobotKey, 0), 1);
    Load(kScene);
    EXPECT_TRUE(Levels().ButtonOpen(3));
    EXPECT_FALSE(Levels().ButtonOpen(4));
}

TEST_F(DodgeTest, TheBotWinsABombLevelAndATargetLevel) {
    SetKeys({2, 7, 8});
    for (int level : {2, 3, 8, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        eng().clock().SetTimeScale(1);
        int code = -1;
        const std::string line = PlayLevelWithBot(level, &code);
        EXPECT_EQ(code, 0) << line;
        EXPECT_EQ(line.rfind("DodgeGame won in ", 0), 0u) << line;
    }
}

}  // namespace

namespace {

// The scene's own continue offer, answered by the scripted host: a watched video continues the
// level with the shield after 3-2-1; no leads to the again panel and an ad request.
TEST_F(DodgeTest, TheScenesContinueOfferThroughTheHost) {
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "declined");
        auto* host = new ads::ScriptedHost(ads::ScriptedHost::Outcome::success);
        ads::HostBridge::SetHost(std::unique_ptr<ads::Host>(host));
        StartLevel(1, true);
        Ninja()->OnTriggerEnter2D(ARobot(world()));
        ASSERT_TRUE(RunUntil([&] { return world().Find("ContinueYes") != nullptr; }, 3));
        Seconds(1.2);  // the offer has come in
        EXPECT_FALSE(Shown(dodge::kAgainUI));
        const float left = UI()._time;
        Tap(watch ? "ContinueYes" : "ContinueNo");
        if (watch) {
            EXPECT_EQ(host->CountOf(ads::HostMethod::kShowVideoAD), 1);
            Seconds(3.4);
            ASSERT_NE(Ninja(), nullptr);
            EXPECT_FALSE(Ninja()->dead());
            EXPECT_EQ(Ninja()->_hp, 2);
            EXPECT_TRUE(UI().fighting());
            EXPECT_LE(UI()._time, left);
            EXPECT_FALSE(Shown(dodge::kAgainUI));
        } else {
            ASSERT_TRUE(RunUntil([&] { return Shown(dodge::kAgainUI); }, 2));
            EXPECT_EQ(host->CountOf(ads::HostMethod::kShowVideoAD), 0);
            EXPECT_EQ(host->CountOf(ads::HostMethod::kLoadMyNativeAd), 1);
        }
    }
}

}  // namespace
