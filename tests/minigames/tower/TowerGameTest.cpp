// The tower game: the builder's rules (first build, safe floors, rebuilds, finish, removal of
// floors far below), the runner's taps and floors, the level panel, the result panels with
// their buttons, the pause menu, the tutorial cards, the portrait view, and whole climbs by the
// bot and by a player who never taps.
#include <algorithm>
#include <string>
#include <vector>

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/ScriptedHost.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Preferences.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "kit/MiniGame.h"
#include "kit/SceneResult.h"
#include "kit/StuckHand.h"
#include "kit/bot/ScreenPoint.h"
#include "minigames/tower/TowerBuilder.h"
#include "minigames/tower/TowerFixture.h"
#include "minigames/tower/TowerLevels.h"
#include "minigames/tower/TowerManager.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerPause.h"
#include "minigames/tower/TowerPieces.h"
#include "minigames/tower/TowerPlayer.h"
#include "minigames/tower/TowerRunner.h"
#include "minigames/tower/TowerTips.h"
#include "minigames/tower/TowerUI.h"
#include "presentation/AudioManager.h"
#include "presentation/PulsingHand.h"
#include "presentation/SceneLoader.h"

namespace {

namespace tw = minigames::tower;

// Reads the kind from the digits after "piece", so "piece6" gives 6. A name without that prefix
// gives -1; the prefix with no number behind it would make stoi throw.
int KindOf(const engine::GameObject* piece) {
    const std::string& n = piece->name();
    return n.rfind("piece", 0) == 0 ? std::stoi(n.substr(5)) : -1;
}

TEST_F(TowerTest, TheLevelPanelShowsTheNewestOpenLevelToAStuckChild) {
    Prefs().SetInt(tw::kLevelKey, 2);
    Load(tw::kSceneName);
    ASSERT_TRUE(RunUntil([&] { return Ui().clickable(1); }, 5));
    const kit::StuckHand& hand = kit::StuckHand::Instance();
    ASSERT_TRUE(
        RunUntil([&] { return hand.isShown(); }, kit::StuckHand::kDefaultIdleSeconds + 0.5));
    const std::string level2 = std::string(tw::kLevelButtonPrefix) + "2";
    const engine::Vec2 centre = *bot::TouchPoint(*Find(level2));
    const engine::Vec2 tip = *bot::WorldToScreen(hand.fingertip());
    EXPECT_NEAR(tip.x, centre.x, 1.0f);
    EXPECT_NEAR(tip.y, centre.y, 1.0f);
    Press(level2);
    ASSERT_TRUE(RunUntil([&] { return !Shown(Ui().levelPanel); }, 5));
    EXPECT_FALSE(hand.isShown());
}

TEST_F(TowerTest, TheFirstBuildStartsWithASafeFloorAndStacksFloorsOneStepApart) {
    Load(tw::kSceneName);
    const auto pieces = Builder().Pieces();
    ASSERT_EQ(static_cast<int>(pieces.size()), tw::kMaxPieces);
    EXPECT_EQ(KindOf(pieces[0]), tw::kSafeKind);
    // Pieces are listed from the bottom up, 1.5 apart from 4.5: piece 2 stands at 7.5 and piece 10
    // at 19.5.
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        EXPECT_FLOAT_EQ(pieces[n]->transform().localPosition.y,
                        4.5f + 1.5f * static_cast<float>(n));
        const int kind = KindOf(pieces[n]);
        EXPECT_LE(kind, 3) << "no specials in the first build";
        // Pieces 0, 10, 20 and so on must be safe floors.
        if (n % 10 == 0) {
            EXPECT_EQ(kind, tw::kSafeKind) << n;
        }
        // Neighbours may not share a kind, except where one of them is of kind 0.
        if (n > 0 && kind != 0 && KindOf(pieces[n - 1]) != 0) {
            EXPECT_NE(kind, KindOf(pieces[n - 1])) << n;
        }
    }
}

TEST_F(TowerTest, ARebuildRoundTheRunnerHasItsSafeFloorAndOneEveryTenthPiece) {
    Load(tw::kSceneName);
    Builder()._endY = 1000;
    for (int safety : {2, 4}) {
        Builder().RebuildAfterTeleport({0, 40, 0}, safety);
        Frames(1);
        EXPECT_TRUE(Builder().Pieces().empty());
        Seconds(0.3);
        const auto pieces = Builder().Pieces();
        ASSERT_EQ(pieces.size(), 30u);
        EXPECT_FLOAT_EQ(pieces[0]->transform().localPosition.y, 38.0f);
        EXPECT_EQ(KindOf(pieces[static_cast<std::size_t>(safety)]), tw::kSafeKind);
        for (std::size_t n : {10u, 20u}) EXPECT_EQ(KindOf(pieces[n]), tw::kSafeKind) << n;
    }
}

TEST_F(TowerTest, TheFinishGoesInOnceAndNothingIsLaidAfterIt) {
    Load(tw::kSceneName);
    Builder()._endY = 20;
    Builder().RebuildAfterTeleport({0, 6.5f, 0}, 2);
    Seconds(0.3);
    auto pieces = Builder().Pieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.back()->name(), tw::kFinishName);
    EXPECT_GT(pieces.back()->transform().localPosition.y, 20.0f);
    const std::size_t count = pieces.size();
    for (int i = 0; i < 5; ++i) Builder().AddLength(true, 5);
    pieces = Builder().Pieces();
    EXPECT_EQ(pieces.size(), count);
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(),
                            [](auto* p) { return p->name() == tw::kFinishName; }),
              1);
}

TEST_F(TowerTest, FloorsFarBelowGoOneAJumpAndALongClimbKeepsTheSceneTheSameSize) {
    Load(tw::kSceneName);
    tw::TowerBuilder& bg = Builder();
    bg._endY = 1e6f;
    bg.SetFault(true);  // specials and pickups too
    // Not yet 20 above the lowest floor: nothing goes.
    bg.AddLength(true, 10);
    Frames(1);
    EXPECT_FLOAT_EQ(bg.Pieces().front()->transform().position().y, 4.5f);
    std::size_t least = SIZE_MAX, most = 0;
    float climber = 10;
    for (int jump = 0; jump < 1500; ++jump) {
        const float lowest = bg.Pieces().front()->transform().position().y;
        bg.AddLength(true, climber);
        Frames(1);
        const float after = bg.Pieces().front()->transform().position().y;
        // At most one floor went, and only one that was 20 below the climber.
        EXPECT_LE(std::max(0.0f, after - lowest), 12.0f + 0.01f);
        climber = bg.Pieces()[std::min<std::size_t>(14, bg.Pieces().size() - 1)]
                      ->transform()
                      .position()
                      .y;
        if (jump > 100) {
            least = std::min(least, world().objectCount());
            most = std::max(most, world().objectCount());
        }
        ASSERT_LE(static_cast<int>(bg.Pieces().size()), tw::kMaxPieces);
    }
    EXPECT_GT(climber, 500.0f);
    EXPECT_LT(most, least * 2) << "objects " << least << ".." << most;
}

TEST_F(TowerTest, PickupsNeverAppearWhileFewerThan25PiecesStand) {
    Load(tw::kSceneName);
    tw::TowerBuilder& bg = Builder();
    bg.DesChild();
    Frames(1);
    bg.SetFault(true);
    bg._bglength = 24;
    for (int i = 0; i < 200; ++i) bg.Prop();
    EXPECT_EQ(bg.propCount(), 0u);
}

TEST_F(TowerTest, FirstVisitOpensLevelOneWithItsUnlockAndKeepsTheOthersLocked) {
    Load(tw::kSceneName);
    EXPECT_EQ(engine::View::orientation(), engine::ViewOrientation::portrait);
    // The test stores no level itself; the 1 is written by the scene on the first visit.
    EXPECT_EQ(Prefs().GetInt(tw::kLevelKey), 1);
    EXPECT_TRUE(Logged("解锁"));
    // Level one is open already, yet its button stays dead until the unlocking has played.
    EXPECT_FALSE(Ui().clickable(0));  // unlocking
    ASSERT_TRUE(RunUntil([&] { return Ui().clickable(0); }, 3));
    EXPECT_FALSE(Ui().clickable(1));
    EXPECT_FALSE(Ui().clickable(2));
    // A locked level answers with a shake and the error sound; nothing starts.
    Press(std::string(tw::kLevelButtonPrefix) + "2");
    EXPECT_TRUE(Logged("点击错误"));
    EXPECT_TRUE(Shown(Ui().levelPanel));
}

TEST_F(TowerTest, TapsLiftTheRunnerOneFloorAndTwoFingersInOneFrameLiftItOnce) {
    StartLevel(1);
    tw::TowerRunner& runner = Runner();
    ASSERT_TRUE(RunUntil([&] { return !runner.rising() && runner._isjump; }, 3));
    const float before = runner.transform().position().y;
    const engine::Vec2 a = engine::View::sizePixels() * 0.5f;
    eng().input().InjectDown(a, 0);
    eng().input().InjectDown(a + engine::Vec2{100, 0}, 1);
    Frames(1);
    EXPECT_TRUE(runner.rising());
    eng().input().InjectUp(a, 0);
    eng().input().InjectUp(a + engine::Vec2{100, 0}, 1);
    Seconds(0.8);
    const float after = runner.transform().position().y;
    // One floor up (or back where it was when the floor above had a hole there).
    EXPECT_TRUE(std::abs(after - before - 1.5f) < 0.05f || std::abs(after - before) < 0.05f)
        << before << " -> " << after;
    EXPECT_FALSE(after - before > 2.0f);
}

// The jump sound is played at the runner's streak pitch: it climbs with every tap of a quick
// streak (a tap while still rising, or soon after landing) and starts low again after a pause.
TEST_F(TowerTest, TheJumpSoundRisesThroughAStreakOfTapsAndDropsBackAfterAPause) {
    StartLevel(1);
    tw::TowerRunner& runner = Runner();
    // The pitch of the jump sound that started last.
    const auto jumpPitch = [&]() -> float {
        const engine::AudioPlayer* newest = nullptr;
        for (const presentation::AudioData& d : presentation::AudioManager::Instance().effectPool())
            if (d.alive() && d.obj->activeSelf() && d.obj->name() == runner._land &&
                (!newest || d.audio->time() < newest->time()))
                newest = d.audio.get();
        return newest ? newest->pitch : 0.0f;
    };
    // Taps as soon as a jump is allowed; the pitch it was played at, and the streak's.
    const auto jump = [&](float& streakPitch) {
        ASSERT_TRUE(RunUntil([&] { return runner._isjump; }, 3));
        streakPitch = runner._landPitch;
        TapTower();
    };
    float highest = 0;
    for (int i = 0; i < 12; ++i) {
        float streakPitch = 0;
        jump(streakPitch);
        EXPECT_FLOAT_EQ(jumpPitch(), streakPitch) << i;
        highest = std::max(highest, jumpPitch());
    }
    EXPECT_GT(highest, 1.09f);  // at least three quick taps in a row
    Seconds(1.0);
    float afterPause = 0;
    jump(afterPause);
    EXPECT_FLOAT_EQ(jumpPitch(), 1.0f);
}

TEST_F(TowerTest, TheHeightDisplayIsNeverNegativeNorOverTheGoalAndShowsTheGoal) {
    StartLevel(1);
    // The finish stands a little over the goal: the display stops at the goal.
    for (const auto& [h, shown] : {std::pair{3.2f, "4"}, {49.5f, "50"}, {51.0f, "50"}}) {
        Ui().SetHighTextUI(h);
        EXPECT_EQ(Ui()._hightext.get()->text, shown) << h;
    }
    Runner().transform().SetPosition({0, -5, 0});
    Runner().SetHighText();
    EXPECT_EQ(Ui()._hightext.get()->text, "0");
    EXPECT_EQ(
        Ui()._hightext.get()->gameObject().children().front()->GetComponent<engine::Text>()->text,
        "/50");
}

TEST_F(TowerTest, TheBotClimbsLevelOneAndOpensLevelTwo) {
    int code = -1;
    const std::string line = PlayWithBot(tw::kSceneName, &code, 200);
    EXPECT_EQ(code, 0) << line;
    EXPECT_EQ(line.rfind("HighRisers won in ", 0), 0u) << line;
    // The win is stored as the new number of open levels, which the level panel reads on its next
    // visit.
    EXPECT_EQ(Prefs().GetInt(tw::kLevelKey), 2);
    EXPECT_TRUE(Shown(Ui()._nextUI));
    EXPECT_TRUE(Runner().finished());
}

TEST_F(TowerTest, APlayerWhoNeverTapsFallsAndTheLossPanelsButtonsWork) {
    StartLevel(2, 2);
    // The first fall offers a continue; the player says no.
    auto declineTheOffer = [&] {
        ASSERT_TRUE(RunUntil([&] { return Find("ContinueNo") != nullptr; }, 40));
        Seconds(1);  // the offer has come in
        Press("ContinueNo");
    };
    declineTheOffer();
    ASSERT_TRUE(RunUntil([] { return kit::ActiveSceneResult().has_value(); }, 2));
    EXPECT_FALSE(kit::ActiveSceneResult()->success);
    EXPECT_TRUE(Runner().fallen());
    EXPECT_EQ(tw::TowerManager::Instance()._watchvideocontinue, 1);
    Seconds(2);  // the panel has slid in
    EXPECT_TRUE(Shown(Ui()._returnUI));
    EXPECT_FALSE(Shown(Ui()._nextUI));
    // Again: the scene starts afresh, with the level panel.
    const int loads = eng().scenes().loadCount();
    Press(tw::kAgainButton);
    Frames(2);
    EXPECT_EQ(eng().scenes().loadCount(), loads + 1);
    EXPECT_EQ(eng().scenes().activeScene(), tw::kSceneName);
    EXPECT_FALSE(kit::ActiveSceneResult().has_value());
    EXPECT_TRUE(Shown(Ui().levelPanel));
    // Lose again, then back: the title, in landscape.
    ASSERT_TRUE(RunUntil([&] { return Ui().clickable(1); }, 5));
    Press(std::string(tw::kLevelButtonPrefix) + "2");
    declineTheOffer();
    ASSERT_TRUE(RunUntil([] { return kit::ActiveSceneResult().has_value(); }, 2));
    Seconds(2);
    Press(tw::kLossBackButton);
    EXPECT_EQ(engine::View::orientation(), engine::ViewOrientation::landscape);
    ASSERT_TRUE(RunUntil(
        [&] { return eng().scenes().activeScene() == presentation::SceneNames::kTitle; }, 3));
    EXPECT_EQ(engine::View::orientation(), engine::ViewOrientation::landscape);
}

TEST_F(TowerTest, IronFloorsHoldAndOtherFloorsCrumbleAfterTheLevelsDelay) {
    StartLevel(2, 2);
    tw::TowerRunner& runner = Runner();
    engine::GameObject& iron = tw::MakePiece(6, engine::Color::Hex(0xFF8A65));
    iron.transform().SetPosition({0, 200, 0});
    engine::GameObject& plain = tw::MakePiece(1, engine::Color::Hex(0xFF8A65));
    plain.transform().SetPosition({20, 200, 0});
    Frames(1);
    engine::GameObject* ironFloor = iron.children().front();
    engine::GameObject* plainFloor = plain.children().front();
    ASSERT_EQ(ironFloor->name(), tw::kIronName);
    engine::Collision2D hit;
    auto land = [&](engine::GameObject& floor) {
        engine::GameObject* ground = floor.FindChild("Ground");
        runner.transform().SetPosition(ground->transform().position() + engine::Vec3{0, 0.5f, 0});
        hit.collider = ground->GetComponent<engine::Collider2D>();
        runner.OnCollisionEnter2D(hit);
    };
    land(*ironFloor);
    land(*plainFloor);
    engine::ObjectHandle ironHandle(ironFloor), plainHandle(plainFloor);
    Seconds(8.5);
    EXPECT_TRUE(plainHandle.get());
    Seconds(1);
    EXPECT_FALSE(plainHandle.get()) << "a plain floor goes 9 s after the landing";
    EXPECT_TRUE(ironHandle.get()) << "iron never crumbles";
}

TEST_F(TowerTest, ThePauseMenuStopsTimeOnceInAndItsCharacterMovesOnRealTime) {
    StartLevel(1);
    tw::TowerPause& pause = *Ui()._pauseUI.get();
    Press(tw::kPauseButton);
    EXPECT_FALSE(Find(tw::kPauseButton)->GetComponent<engine::Button>()->interactable);
    Seconds(0.1);
    EXPECT_EQ(eng().clock().timeScale(), 1.0f) << "still sliding in";
    for (int i = 0; i < 60 && eng().clock().timeScale() != 0; ++i) eng().Step(1.0 / 60);
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    const float posed = pause._time;
    for (int i = 0; i < 30; ++i) eng().Step(1.0 / 60);
    EXPECT_NEAR(pause._time - posed, 0.5f, 0.05f);
    EXPECT_EQ(pause._pauseDB.get()->currentClip(), "Idle");
    Press(tw::kContinueButton);
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_FALSE(Find(tw::kPauseButton)->GetComponent<engine::Button>()->interactable)
        << "not until the menu has closed";
    Seconds(1.5);
    EXPECT_TRUE(Find(tw::kPauseButton)->GetComponent<engine::Button>()->interactable);
}

TEST_F(TowerTest, AResultPanelThatOpensWhileThePauseSlidesInKeepsTimeRunning) {
    StartLevel(1);
    Press(tw::kPauseButton);
    tw::TowerManager::Instance().SetReturn();
    Seconds(1);
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_FALSE(Ui()._pauseUI.get()->_timescale);
}

TEST_F(TowerTest, TutorialCardsStepByPressAndCloseOnTheThirdOrFourthPress) {
    struct Case {
        int level, presses;
    };
    for (const Case c : {Case{1, 3}, Case{2, 4}}) {
        tw::TowerUI::ResetRun();
        Prefs().SetInt(tw::kLevelKey, 2);
        Load(tw::kSceneName);
        tw::TowerTips& tips = *Ui()._tips.get();
        tips.Press();  // before the cards: nothing
        EXPECT_FALSE(tips.showing());
        EXPECT_EQ(tips._tips, 0);
        ASSERT_TRUE(RunUntil([&] { return Ui().clickable(c.level - 1); }, 5));
        Press(tw::kLevelButtonPrefix + std::to_string(c.level));
        Seconds(2.5);
        ASSERT_TRUE(tips.showing()) << c.level;
        for (int i = 1; i < c.presses; ++i) {
            Press(tw::kTipsBackdrop);
            EXPECT_TRUE(tips.showing()) << c.level << " press " << i;
        }
        Press(tw::kTipsBackdrop);
        EXPECT_FALSE(tips.showing()) << c.level;
        // Only once a program run.
        Load(tw::kSceneName);
        ASSERT_TRUE(RunUntil([&] { return Ui().clickable(c.level - 1); }, 5));
        Press(tw::kLevelButtonPrefix + std::to_string(c.level));
        Seconds(2.5);
        EXPECT_FALSE(Ui()._tips.get()->showing());
    }
}

// The one-finger and the several-fingers cards show the climb and their tapping hands for as
// long as they are up, however long the child took over the cards before.
TEST_F(TowerTest, TheFingerCardsShowTheirClimbAndTappingHandsWhileUp) {
    Load(tw::kSceneName);
    ASSERT_TRUE(RunUntil([&] { return Ui().clickable(0); }, 5));
    Press(tw::kLevelButtonPrefix + std::string("1"));
    Seconds(2.5);
    tw::TowerTips& tips = *Ui()._tips.get();
    ASSERT_TRUE(tips.showing());
    Seconds(6);  // the first card read slowly
    for (int card : {2, 3}) {
        Press(tw::kTipsBackdrop);
        engine::GameObject* shown = tips._prop[static_cast<std::size_t>(card)].get();
        ASSERT_TRUE(shown && shown->activeInHierarchy()) << card;
        EXPECT_NE(shown->FindChild("runner"), nullptr) << card;
        EXPECT_NE(shown->FindChild("floor" + std::to_string(card - 1)), nullptr) << card;
        for (int i = 0; i < 4; ++i, Seconds(1)) {
            int hands = 0;
            for (const auto& h : tips._hand)
                if (h.get() && h.get()->parent() == shown && h.get()->activeInHierarchy()) ++hands;
            EXPECT_EQ(hands, card - 1) << "card " << card << " after " << i << " s";
        }
    }
}

TEST(TowerLevelTable, ADamagedTableFallsBackToTheBuiltInLevels) {
    // No table exists under this name, so all three rows must come from the built-in levels.
    const auto rows = tw::LoadLevelTable("config/no-such-table");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].goal, 50);
    EXPECT_EQ(rows[2].speed, 7);
}

TEST(TowerBot, TheRunnerTurnsAtTheWallsWhenTheBotLooksAhead) {
    struct Case {
        float x, speed, seconds, expected;
    };
    // The walls are at -4 and 4. From 3 at speed 5 for 0.5 s the path is 2.5: one unit to the wall
    // and 1.5 back, to 2.5. From 0 at -5 for 2 s it is 10: four to the left wall and six back, to
    // 2. At speed zero the runner stays put.
    for (const Case c : {Case{0, 5, 0.5f, 2.5f}, Case{3, 5, 0.5f, 2.5f}, Case{-3, -5, 0.5f, -2.5f},
                         Case{0, -5, 2.0f, 2.0f}, Case{1, 0, 1.0f, 1.0f}})
        EXPECT_NEAR(tw::TowerPlayer::Travel(c.x, c.speed, c.seconds, -4, 4), c.expected, 1e-4f)
            << c.x << " " << c.speed;
}

}  // namespace

namespace {

// The first fall's continue offer, through every answer of the scripted host: a watched video
// revives the runner, a failed one runs the whole loss step (sound and ad), no shows the panel.
TEST_F(TowerTest, TheFirstFallOffersAContinueAfterAVideo) {
    using Outcome = ads::ScriptedHost::Outcome;
    const struct {
        const char* name;
        Outcome video;
        bool pressYes;
        bool revived;
        int ads;  // native ads asked for by the loss
    } cases[] = {
        {"watched", Outcome::success, true, true, 0},
        {"video failed", Outcome::failure, true, false, 1},
        {"declined", Outcome::success, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* host = new ads::ScriptedHost(c.video);
        ads::HostBridge::SetHost(std::unique_ptr<ads::Host>(host));
        tw::TowerUI::ResetRun();
        StartLevel(2, 2);
        ASSERT_TRUE(RunUntil([&] { return Find("ContinueYes") != nullptr; }, 40));
        Seconds(1);
        EXPECT_FALSE(kit::ActiveSceneResult().has_value());
        Press(c.pressYes ? "ContinueYes" : "ContinueNo");
        Seconds(3.5);  // the 3-2-1 countdown after a watched video
        EXPECT_EQ(!Runner().fallen(), c.revived);
        EXPECT_EQ(kit::ActiveSceneResult().has_value(), !c.revived);
        EXPECT_EQ(host->CountOf(ads::HostMethod::kLoadMyNativeAd), c.ads);
        // After a revive the pause is back, and the next fall is the loss: no second offer.
        if (c.revived) {
            EXPECT_TRUE(Find(tw::kPauseButton));
            // The fall was a mistake: the tapping hand is back as the climb goes on.
            presentation::PulsingHand* hand = presentation::PulsingHand::Instance();
            ASSERT_NE(hand, nullptr);
            EXPECT_TRUE(hand->hand() && hand->hand()->activeSelf());
            ASSERT_TRUE(RunUntil([] { return kit::ActiveSceneResult().has_value(); }, 60));
            EXPECT_EQ(host->CountOf(ads::HostMethod::kShowVideoAD), 1);
            EXPECT_EQ(host->CountOf(ads::HostMethod::kLoadMyNativeAd), 1);
        }
    }
}

}  // namespace

namespace {

// The floor the runner stands on: the "Ground " part right under its feet.
engine::GameObject* GroundUnder(const tw::TowerRunner& runner) {
    const engine::Vec3 p = runner.transform().position();
    engine::GameObject* best = nullptr;
    for (engine::GameObject* g : engine::Engine::Get().world().FindAllWithTag(tw::kGroundTag)) {
        if (g->destroyPending()) continue;
        const auto* box = g->GetComponent<engine::BoxCollider2D>();
        const engine::Vec3 at = g->transform().position();
        const float feet = p.y - tw::kRunnerHeight * 0.5f - tw::kSlabThickness * 0.5f;
        if (box && std::abs(at.y - feet) < 0.15f && std::abs(p.x - at.x) <= box->size.x * 0.5f)
            best = g;
    }
    return best;
}

// The first visit of level 2 shows its lesson over the running game; the cards take every
// tap, so the floors hold until the lesson closes, and only then does the floor under the
// runner start to crumble.
TEST_F(TowerTest, FloorsHoldWhileTheLessonIsUpAndCrumbleOnceItCloses) {
    StartLevel(2, 2, false);
    tw::TowerRunner& runner = Runner();
    ASSERT_TRUE(Ui()._tips.get()->showing());
    for (int i = 0; i < 30 * 60; ++i) {
        Frames(1);
        ASSERT_FALSE(runner.fallen()) << "lost during the lesson after " << i / 60 << " s";
    }
    engine::ObjectHandle floor(GroundUnder(runner));
    ASSERT_TRUE(floor.get());
    while (Ui()._tips.get()->showing()) Press(tw::kTipsBackdrop);
    Seconds(8);
    EXPECT_TRUE(floor.get()) << "crumbles the level's 9 s after the lesson";
    Seconds(2);
    EXPECT_FALSE(floor.get());
}

// Bridges: the deck ends hold a tap right at the wall, the deck holds as long as a crossing
// and a turn back take, the camera keeps the runner in view all the way and settles on the
// new tower, whose end marker stands inside it.
TEST_F(TowerTest, ABridgeKeepsTheRunnerOnItsDeckAndInView) {
    for (const int kind : {4, 5}) {
        SCOPED_TRACE("bridge kind " + std::to_string(kind));
        tw::TowerUI::ResetRun();
        StartLevel(2, 2);
        tw::TowerRunner& runner = Runner();
        const float shift = tw::PieceStep(kind).x;
        engine::GameObject& bridge = tw::MakePiece(kind, engine::Color::Hex(0xFF8A65));
        const engine::Vec3 at{200, 300, 0};
        bridge.transform().SetPosition(at);
        // The end marker lies inside the new tower.
        float endMarker = 0;
        for (engine::GameObject* m : bridge.children())
            if (m->CompareTag(tw::kCameraFollowTag) &&
                std::abs(m->transform().localPosition.x) > std::abs(endMarker))
                endMarker = m->transform().localPosition.x;
        EXPECT_LT(std::abs(endMarker - shift), tw::kHalfWidth - 0.5f) << endMarker;
        Frames(1);
        // On the deck inside the old tower, running at its end wall: a tap 1.75 before the
        // runner would touch it, so that it meets the wall high in its jump.
        const float toEnd = shift < 0 ? 1.0f : -1.0f;
        const float touchX = at.x + toEnd * (tw::kHalfWidth - tw::kRunnerWidth * 0.5f);
        const float deckTop = at.y + tw::kSlabThickness * 0.5f;
        ASSERT_TRUE(RunUntil([&] { return !runner.rising() && runner._isDir; }, 2));
        runner.transform().SetPosition(
            {touchX - toEnd * 4.5f, deckTop + tw::kRunnerHeight * 0.5f + 0.02f, 0});
        if ((runner._dir > 0) != (shift < 0)) runner.ChangeDirection();
        engine::GameObject& cam = runner.view.camera.get()->gameObject();
        cam.transform().SetPosition({runner.transform().position().x, at.y + 6, -10});
        ASSERT_TRUE(RunUntil(
            [&] {
                return runner._isjump &&
                       std::abs(touchX - runner.transform().position().x) <= 1.75f;
            },
            2));
        TapTower();
        ClimbWatch watch;
        // No more taps: across the deck, into the new tower, back out along the deck.
        for (int i = 0; i < 14 * 60; ++i) {
            Frames(1);
            watch.Check(runner);
            ASSERT_GT(runner.transform().position().y, deckTop) << "off the deck at frame " << i;
        }
        EXPECT_FALSE(watch.leftView || watch.fell) << watch.where;
    }
}

// Teleports: a turn just before the up-teleport does not stop the runner from turning again,
// a teleport taken while rising gives gravity back, and the runner comes down on the rebuilt
// tower's safe floor.
TEST_F(TowerTest, ATeleportLandsTheRunnerOnTheSafeFloorAndLeavesItFreeToTurnAndFall) {
    const struct {
        const char* name;
        bool up, rising, turn;
    } cases[] = {
        {"up while standing, just after a turn", true, false, true},
        {"up while rising", true, true, false},
        {"down while standing", false, false, false},
        {"down while rising", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tw::TowerUI::ResetRun();
        StartLevel(1);
        tw::TowerRunner& runner = Runner();
        Builder()._endY = 1000;
        Seconds(2);  // a few floors up first, so that the down-teleport does not hit the bottom
        for (int i = 0; i < 12; ++i) {
            TapTower();
            Seconds(0.5);
        }
        ASSERT_TRUE(RunUntil([&] { return !runner.rising() && runner._isjump; }, 3));
        if (c.turn) runner.ChangeDirection();
        if (c.rising) {
            TapTower();
            ASSERT_TRUE(runner.rising());
        }
        if (c.up)
            runner.TeleportUp(1);
        else
            runner.TeleportDown(-1);
        ASSERT_TRUE(RunUntil([&] { return runner._isupdate; }, 5));
        Seconds(0.5);
        ClimbWatch watch;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            watch.Check(runner);
        }
        EXPECT_FALSE(watch.floated || watch.leftView || watch.fell) << watch.where;
        engine::GameObject* ground = GroundUnder(runner);
        ASSERT_TRUE(ground) << "not standing on a floor";
        EXPECT_EQ(KindOf(ground->parent()->parent()), tw::kSafeKind);
        const int dir = runner._dir;
        Seconds(0.4);
        runner.ChangeDirection();
        EXPECT_EQ(runner._dir, -dir) << "the runner can turn again";
    }
}

TEST_F(TowerTest, TheLevelChoiceLeavesThePauseButtonToBePressed) {
    Prefs().SetInt(tw::kLevelKey, 1);
    Load(tw::kSceneName);
    ASSERT_TRUE(RunUntil([&] { return Ui().clickable(0); }, 5));
    ASSERT_TRUE(Shown(Ui().levelPanel));
    // Nothing of the level choice lies over the pause button: it is the way home from here.
    engine::GameObject* pause = Find(tw::kPauseButton);
    ASSERT_NE(pause, nullptr);
    const auto hits = eng().System<engine::UISystem>().RaycastAll(*bot::TouchPoint(*pause));
    ASSERT_FALSE(hits.empty());
    bool onPause = false;
    for (const engine::GameObject* o = hits.front(); o; o = o->parent()) onPause |= o == pause;
    EXPECT_TRUE(onPause) << hits.front()->name();
}

}  // namespace

namespace {

TEST_F(TowerTest, AStrayContinueDoesNotLeaveTheNextPauseHalfOpen) {
    StartLevel(1);
    tw::TowerPause* pause = Ui()._pauseUI.get();
    ASSERT_NE(pause, nullptr);
    // A press on the menu's continue while the menu is away, then pause twice in a row.
    pause->OnContinue();
    Press(tw::kPauseButton);
    Seconds(0.5);
    Press(tw::kPauseButton);
    Seconds(1.5);
    ASSERT_TRUE(pause->open());
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    engine::GameObject* home = Find(tw::kPauseBackButton);
    ASSERT_NE(home, nullptr);
    const auto at = bot::TouchPoint(*home);
    ASSERT_TRUE(at && bot::OnScreen(*at)) << "the menu's buttons never arrived";
    Press(tw::kPauseBackButton);
    EXPECT_TRUE(RunUntil(
        [&] { return eng().scenes().activeScene() == presentation::SceneNames::kTitle; }, 5));
}

}  // namespace
