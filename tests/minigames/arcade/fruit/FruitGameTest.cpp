// The fruit-shooting game: level rules, the frozen game while no finger holds the cannon, how
// hits count, and whole rounds played by the bot through touches.
#include <algorithm>
#include <cmath>

#include "engine/io/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/SceneResult.h"
#include "kit/StuckHand.h"
#include "kit/results/ResultPanelParts.h"
#include "minigames/arcade/fruit/Bullet.h"
#include "minigames/arcade/fruit/CircleAttribute.h"
#include "minigames/arcade/fruit/FruitAttribute.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "minigames/arcade/fruit/FruitHint.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/fruit/FruitsManager.h"
#include "minigames/arcade/fruit/GunFollow.h"
#include "stations/StationFixture.h"

namespace {

namespace fruit = minigames::fruit;

class FruitGameTest : public StationTest {
  protected:
    fruit::FruitGameManager& Game() { return fruit::FruitGameManager::Instance(); }
    std::vector<fruit::FruitAttribute*> Fruits() {
        return world().FindAllOfType<fruit::FruitAttribute>();
    }
    engine::Preferences& Prefs() { return engine::Preferences::Get(); }
    // Presses the cannon and keeps the finger there.
    void GrabCannon() {
        eng().input().InjectDown(ScreenOf(WorldOf(fruit::kGun)));
        Frames(2);
    }
};

TEST(FruitRules, TargetsArenaAndSpawningFollowTheLevel) {
    struct Case {
        int difficulty, target;
        float scale;
    };
    for (const Case& c : {Case{0, 3, 1.02f}, Case{1, 5, 1.0f}, Case{2, 7, 0.98f},
                          Case{10, 23, 0.82f}, Case{16, 35, 0.70f},
                          // Past the hardest level the rules stay where they were.
                          Case{17, 35, 0.70f}, Case{60, 35, 0.70f}, Case{2147483647, 35, 0.70f}}) {
        EXPECT_EQ(fruit::FruitGameManager::TargetFor(c.difficulty), c.target) << c.difficulty;
        EXPECT_NEAR(fruit::CircleAttribute::ScaleFor(c.difficulty), c.scale, 1e-5f) << c.difficulty;
    }
}

TEST_F(FruitGameTest, SpawningStepsAreSlowAtFirstAndQuickerFromLevelFive) {
    Load(fruit::kSceneName);
    fruit::FruitsManager& spawner = fruit::FruitsManager::Instance();
    for (int i = 0; i < 200; ++i) {
        const auto early = spawner.NextStep(0);
        EXPECT_EQ(early.count, 1);
        EXPECT_GE(early.waitSeconds, 2.0f);
        EXPECT_LE(early.waitSeconds, 4.0f);
        const auto late = spawner.NextStep(5);
        EXPECT_GE(late.count, 1);
        EXPECT_LE(late.count, 3);
        EXPECT_GE(late.waitSeconds, 1.3f);
        EXPECT_LE(late.waitSeconds, 2.0f);
    }
}

TEST_F(FruitGameTest, WithoutAFingerOnTheCannonEverythingStandsStillAtTheBottom) {
    Load(fruit::kSceneName);
    GrabCannon();
    // Fruit and shells are out.
    ASSERT_TRUE(RunUntil(
        [&] { return !Fruits().empty() && !world().FindAllOfType<fruit::Bullet>().empty(); }));
    eng().input().InjectUp(ScreenOf(WorldOf(fruit::kGun)));
    Frames(2);
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    const engine::Vec2 fruitAt = Fruits().front()->transform().position().xy();
    const std::size_t shells = world().FindAllOfType<fruit::Bullet>().size();
    Frames(120);
    EXPECT_EQ(Fruits().front()->transform().position().xy().x, fruitAt.x);
    EXPECT_EQ(world().FindAllOfType<fruit::Bullet>().size(), shells);
    const float radius = Game().Radius();
    EXPECT_NEAR(WorldOf(fruit::kGun).y, -radius, 1e-4f);
    EXPECT_NEAR(WorldOf(fruit::kGun).x, 0, 1e-4f);
}

TEST_F(FruitGameTest, PauseAndHomeWhileTheCannonWaitsReachesTheTitle) {
    Load(fruit::kSceneName);
    GrabCannon();
    eng().input().InjectUp(ScreenOf(WorldOf(fruit::kGun)));
    Frames(2);
    ASSERT_EQ(eng().clock().timeScale(), 0.0f);  // the cannon's wait
    TapWidget("PauseButton");
    TapWidget("ReturnButton");
    EXPECT_TRUE(RunUntil(
        [&] { return eng().scenes().activeScene() == presentation::SceneNames::kTitle; }, 3));
}

TEST_F(FruitGameTest, AShotFruitCountsOnceAndStaysUntilItsBurstEnds) {
    Load(fruit::kSceneName);
    GrabCannon();
    ASSERT_TRUE(RunUntil([&] { return !Fruits().empty(); }));
    fruit::FruitAttribute* f = Fruits().front();
    engine::ObjectHandle handle(&f->gameObject());
    const int before = Game().shootNumNow;
    EXPECT_TRUE(f->Hit());
    EXPECT_FALSE(f->Hit());  // a second shell on a bursting fruit does not count again
    EXPECT_EQ(Game().shootNumNow, before + 1);
    // Juice splashes where it was hit.
    engine::GameObject* splash = world().Find(fruit::kHitEffect);
    ASSERT_NE(splash, nullptr);
    EXPECT_LT((splash->transform().position().xy() - f->transform().position().xy()).Length(),
              0.01f);
    // Near the end of its burst it has swollen and nearly faded out, still there.
    Seconds(fruit::FruitAttribute::kBurstSeconds * 0.8);
    ASSERT_TRUE(handle);
    EXPECT_GT(f->transform().localScale.x, 1.2f);
    EXPECT_LT(f->gameObject().GetComponent<engine::SpriteRenderer>()->color.a, 0.35f);
    Seconds(fruit::FruitAttribute::kBurstSeconds * 0.2 + 0.1);
    EXPECT_FALSE(handle);
}

// The cannon shows that it fires: its barrel kicks back at every shell, and it shakes when a
// fruit runs into it.
TEST_F(FruitGameTest, TheBarrelKicksBackAtEveryShotAndTheCannonShakesAtAFruit) {
    Load(fruit::kSceneName);
    GrabCannon();
    engine::GameObject* barrel = world().Find(fruit::kBarrel);
    ASSERT_NE(barrel, nullptr);
    int kicks = 0;
    bool kicked = false;
    for (int frame = 0; frame < 120; ++frame) {  // two seconds: a shot every quarter second
        Frames(1);
        const bool back = barrel->transform().localPosition.y < fruit::kBarrelRest.y - 0.05f;
        if (back && !kicked) ++kicks;
        kicked = back;
    }
    EXPECT_GE(kicks, 7);
    EXPECT_LE(kicks, 8);
    EXPECT_NEAR(barrel->transform().localPosition.y, fruit::kBarrelRest.y, 0.2f);

    ASSERT_TRUE(RunUntil([&] { return !Fruits().empty(); }));
    engine::GameObject* gun = world().Find(fruit::kGun);
    Fruits().front()->transform().SetPosition({WorldOf(fruit::kGun), 0});
    float largest = 1;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        largest = std::max(largest, gun->transform().localScale.x);
    }
    EXPECT_GT(largest, 1.15f);
    Seconds(fruit::GunFollow::kFlinchSeconds);
    EXPECT_NEAR(gun->transform().localScale.x, 1, 0.01f);
}

// The game stands still until the cannon is held, so the stuck hand counts real seconds: a
// finger on the cannon after a while, gone once it is grabbed; while held, a slide round the
// rim toward the fruit nearest it.
TEST_F(FruitGameTest, AStuckChildIsShownTheCannonAndThenWhereToTurnIt) {
    // The first visit's lesson has a finger on the cannon of its own: no second hand.
    Load(fruit::kSceneName);
    Frames(60 * 6);
    EXPECT_FALSE(kit::StuckHand::Instance().isShown());

    Prefs().SetString(fruit::kFirstRunKey, "true");
    Load(fruit::kSceneName);
    kit::StuckHand& hand = kit::StuckHand::Instance();
    Frames(2);
    EXPECT_FALSE(hand.isShown());
    ASSERT_TRUE(RunUntil([&] { return hand.isShown(); }, fruit::FruitHint::kIdleSeconds + 0.5));
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::tap);
    EXPECT_LT((hand.fingertip() - WorldOf(fruit::kGun)).Length(), 0.3f);
    GrabCannon();
    EXPECT_FALSE(hand.isShown());
    ASSERT_TRUE(RunUntil([&] { return !Fruits().empty(); }));
    EXPECT_TRUE(RunUntil([&] { return hand.expected() == kit::StuckHand::Gesture::drag; }, 0.5));
}

TEST_F(FruitGameTest, AFruitTouchingTheCannonCountsAndIsGone) {
    Load(fruit::kSceneName);
    GrabCannon();
    ASSERT_TRUE(RunUntil([&] { return !Fruits().empty(); }));
    fruit::FruitAttribute* f = Fruits().front();
    engine::ObjectHandle handle(&f->gameObject());
    const int before = Game().shootNumNow;
    f->transform().SetPosition({WorldOf(fruit::kGun), 0});
    Frames(3);
    EXPECT_FALSE(handle);
    EXPECT_GE(Game().shootNumNow, before + 1);
}

TEST_F(FruitGameTest, TheBotWinsRoundsTheLevelAndCoinsAddUpAndPlaysAreCounted) {
    int code = -1;
    std::string line = PlayWithBot(fruit::kSceneName, &code);
    EXPECT_EQ(code, 0) << line;
    EXPECT_EQ(line.rfind("消灭水果 won in ", 0), 0u) << line;
    EXPECT_EQ(Prefs().GetInt(fruit::kDifficultyKey), 1);
    EXPECT_EQ(Prefs().GetInt(fruit::kPlayTimesKey), 1);
    EXPECT_EQ(Prefs().GetString(fruit::kFirstRunKey), "true");
    EXPECT_EQ(Data().GetGameData().gold, 1);

    eng().clock().SetTimeScale(1);
    line = PlayWithBot(fruit::kSceneName, &code);
    EXPECT_EQ(code, 0) << line;
    EXPECT_EQ(Prefs().GetInt(fruit::kDifficultyKey), 2);
    EXPECT_EQ(Prefs().GetInt(fruit::kPlayTimesKey), 2);
    EXPECT_EQ(Data().GetGameData().gold, 2);
}

// A level reached by winning is won again: the bot wins every one of them from the first to far
// past where the rules stop growing.
TEST_F(FruitGameTest, EveryLevelUpTo200IsWonByTheBot) {
    std::vector<int> lost;
    for (int level = 1; level <= 200; ++level) {
        Prefs().SetInt(fruit::kDifficultyKey, level);
        eng().clock().SetTimeScale(1);
        int code = -1;
        const std::string line = PlayWithBot(fruit::kSceneName, &code);
        if (code != 0 || Prefs().GetInt(fruit::kDifficultyKey) != level + 1) {
            lost.push_back(level);
            ADD_FAILURE() << "level " << level << ": " << line;
        }
    }
    EXPECT_TRUE(lost.empty()) << lost.size() << " levels not won";
}

// Relative luminance of a colour, for the contrast of a text with what lies under it.
double Luminance(engine::Color c) {
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

bool UnderPanel(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o->name() == "SmallGameUI") return true;
    return false;
}

// The result panel dims the game; the score beside it is read over the dimming, dark on its
// light card, not dark on the dimmed background.
TEST_F(FruitGameTest, TheScoreBesideTheResultPanelStaysReadable) {
    int code = -1;
    ASSERT_EQ((PlayWithBot(fruit::kSceneName, &code), code), 0);
    engine::GameObject* card = world().Find("ScoreCard");
    ASSERT_NE(card, nullptr);
    const double cardLight = Luminance(card->GetComponent<engine::SpriteRenderer>()->color);
    int texts = 0;
    for (engine::SpriteRenderer* sprite : world().FindAllOfType<engine::SpriteRenderer>()) {
        if (sprite->text.empty() || !sprite->enabled() || UnderPanel(sprite->gameObject()))
            continue;
        ++texts;
        const std::string& name = sprite->gameObject().name();
        EXPECT_GT(sprite->sortingLayer, kit::kResultPanelLayer)
            << name << " lies under the dimming";
        EXPECT_GE((cardLight + 0.05) / (Luminance(sprite->color) + 0.05), 4.5) << name;
    }
    EXPECT_EQ(texts, 6);  // level, hits and goal with their captions
}

TEST_F(FruitGameTest, AFruitAtTheRimLosesAndKeepsTheLevel) {
    Prefs().SetInt(fruit::kDifficultyKey, 3);
    Load(fruit::kSceneName);
    GrabCannon();
    ASSERT_TRUE(RunUntil([&] { return !Fruits().empty(); }));
    Fruits().front()->transform().SetPosition({0, Game().Radius(), 0});
    ASSERT_TRUE(RunUntil([&] { return Game().isFinished; }));
    EXPECT_TRUE(Game().isDead);
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);
    EXPECT_EQ(Prefs().GetInt(fruit::kDifficultyKey), 3);
    EXPECT_EQ(Prefs().GetInt(fruit::kPlayTimesKey), 1);
    ASSERT_TRUE(kit::ActiveSceneResult());
    EXPECT_FALSE(kit::ActiveSceneResult()->success);
}

}  // namespace
