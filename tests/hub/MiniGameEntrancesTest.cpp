// The title's mini-game entrances: the icon row opened and closed by the mini-game button, the
// three-button menu, greyed entrances of games not in the build, and the pointing hint.
#include "hub/HubFixture.h"
#include "hub/MiniGameClickMe.h"
#include "hub/MiniGameEntrances.h"
#include "hub/SmallGameManager.h"
#include "hub/UIMiniGameManager.h"
#include "presentation/SceneLoader.h"

namespace {

// Builds a small scene holding only a camera and the mini-game entrances, then works them by
// tapping widgets by name. Each test calls the build helper first, because the scene's objects and
// the manager's state for that visit come from loading it. Results are read from the manager, the
// active state of the icons, the log and the scene loader's cover.
class MiniGameEntranceTest : public HubTest {
  protected:
    void Build(bool withHint = false) {
        // The flag is captured by value because the builder is handed over to the scene registry.
        LoadScene("entrances", [withHint] {
            auto& camera = engine::Engine::Get().world().CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>();
            hub::BuildMiniGameEntrances(withHint);
        });
    }
    static std::string Icon(const char* scene) {
        return hub::kMiniGameIconPrefix + std::string(scene);
    }
    static std::string Menu(const char* scene) {
        return hub::kMiniGameMenuPrefix + std::string(scene);
    }
    bool Active(const std::string& name) {
        // Closed icons are inactive, so the search has to include inactive objects. A name that is
        // not found also reads as not active.
        engine::GameObject* o = world().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(MiniGameEntranceTest, TheButtonOpensAndClosesTheIconRowAndAVisitStartsClosed) {
    Build();
    using State = hub::SmallGameManager::SmallGameManagerState;
    auto& manager = hub::SmallGameManager::Instance();
    EXPECT_EQ(manager.smallGameManagerState, State::close);
    EXPECT_FALSE(Active(Icon(hub::kFruitGame)));
    TapWidget(hub::kMiniGameButton);
    EXPECT_EQ(manager.smallGameManagerState, State::open);
    EXPECT_TRUE(Active(Icon(hub::kFruitGame)));
    EXPECT_TRUE(Active(Icon(hub::kFishingGame)));
    TapWidget(hub::kMiniGameButton);
    EXPECT_EQ(manager.smallGameManagerState, State::close);
    EXPECT_FALSE(Active(Icon(hub::kFruitGame)));
}

TEST_F(MiniGameEntranceTest, AnEntranceLoadsItsGameAndOneNotInTheBuildOnlySoundsSoftly) {
    // Registered before the entrances are built and tapped; being registered is what sets this
    // game apart from the one tapped first.
    RegisterEmptyScene(
        hub::UIMiniGameManager::kGame1);  // the puzzle is in this build; the others not
    Build();
    TapWidget(Menu(hub::UIMiniGameManager::kGame2));
    Frames(2);
    EXPECT_TRUE(Logged("即将推出HighRisers"));
    // A game without a registered scene only leaves a log entry and must not start the loading
    // cover.
    EXPECT_FALSE(presentation::SceneLoader::Instance().coverShown());

    TapWidget(Menu(hub::UIMiniGameManager::kGame1));
    EXPECT_TRUE(presentation::SceneLoader::Instance().coverShown());
    // The cover goes up at once, but the scene changes later, so three seconds are allowed before
    // the active scene is read.
    Seconds(3);
    EXPECT_EQ(eng().scenes().activeScene(), hub::UIMiniGameManager::kGame1);
}

TEST_F(MiniGameEntranceTest, TheHintSpeaksSlidesItsFingerAndIsGoneAfterFourSeconds) {
    Build(true);
    ASSERT_NE(world().Find("MiniGameCilckMe"), nullptr);
    engine::GameObject* finger = world().Find("imageFinger");
    ASSERT_NE(finger, nullptr);
    const float startX = finger->transform().localPosition.x;
    Seconds(0.5);
    EXPECT_NE(finger->transform().localPosition.x, startX);
    // Together with the half second above this makes 4.1 seconds, just past the hint's life. The
    // objects are then looked up again by name, since the earlier finger pointer no longer refers
    // to a living object.
    Seconds(3.6);
    EXPECT_EQ(world().Find("MiniGameCilckMe"), nullptr);
    EXPECT_EQ(world().Find("imageFinger"), nullptr);
}

}  // namespace
