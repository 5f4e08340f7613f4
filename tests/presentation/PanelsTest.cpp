/*
 * Drives the pause panel, the settings panel and a self-removing effect through a headless engine,
 * mostly by injected taps on real widgets. A test builds its interface, runs frames so that the
 * taps and timers are handled, then reads back the clock, the scene, the channels or the objects.
 * Scene tests register their builders before loading, because a replay runs the builder again.
 * Looking an object up by name passes over hidden ones, so a null result serves here as proof that
 * something is hidden.
 */
#include "PresentationFixture.h"
#include "core/WaitToDoSomething.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/GameUI.h"
#include "presentation/SceneNames.h"
#include "presentation/SelfDestroyingEffect.h"
#include "presentation/SpreadUI.h"

namespace {

using namespace presentation;

class PanelsTest : public PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Written after the base SetUp, which chooses the asset folder and empties it.
        WriteSound("Audio/Effect/按钮", 0.2);
        WriteSound("Audio/BGM/正常BGM", 2.0);
    }
    // A tap on the widget of `object`, as a child's finger would give it.
    void Tap(engine::GameObject& object) {
        // The point is read once, before the press, so the release lands on the same spot even if
        // the press moves or hides the widget. Each half gets a frame of its own.
        const engine::Vec2 at = object.GetComponent<engine::Widget>()->ScreenPosition();
        eng().input().InjectDown(at);
        Frames(1);
        eng().input().InjectUp(at);
        Frames(1);
    }
    // Finds active objects only; a panel to be checked after it closes must be fetched while it is
    // open.
    engine::GameObject& Named(const char* name) {
        engine::GameObject* o = world().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

TEST_F(PanelsTest, ReplayRestartsTheStationWithoutItsOldDelayedCalls) {
    int builds = 0;
    int lateCalls = 0;
    eng().scenes().Register("工作台", [&] {
        ++builds;
        BuildGameUI(presentation::SceneNames::kTitle);
        // Due 2 s of game time after each build, so the two builds' calls can be told apart by
        // when they run.
        core::WaitToDoSomething::Instance().DoThis(2.0f, [&lateCalls] { ++lateCalls; });
    });
    eng().scenes().Load("工作台");
    Frames(2);
    Seconds(1);

    Tap(Named("PauseButton"));
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 0.0f);
    EXPECT_TRUE(Named("PausePanel").activeSelf());
    EXPECT_EQ(world().Find("PauseButton"), nullptr);  // hidden while paused

    Tap(Named("ReplayButton"));
    EXPECT_EQ(builds, 2);
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
    // The first build had run for about 1 s, so its call would fall due about 1 s from here; the
    // second build's call needs 2 s. At 1.5 s only a leftover old call could have counted.
    Seconds(1.5);  // the old scene's call would have been due by now
    EXPECT_EQ(lateCalls, 0);
    Seconds(1);  // the new scene's own call still runs
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(PanelsTest, ContinueAndReturnWorkFromThePausedGame) {
    eng().scenes().Register("工作台", [] { BuildGameUI(presentation::SceneNames::kTitle); });
    eng().scenes().Register(presentation::SceneNames::kTitle, [] {});
    eng().scenes().Load("工作台");
    Frames(2);
    GameUI& pause = GameUI::Instance();
    EXPECT_EQ(pause._img->GetComponent<engine::Text>()->text, "游戏暂停");

    pause.Pause();
    pause.Continue();
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_TRUE(Named("PauseButton").activeSelf());
    EXPECT_EQ(world().Find("PausePanel"), nullptr);

    pause.Pause();
    Tap(Named("ReturnButton"));
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
    EXPECT_TRUE(SceneLoader::Instance().coverShown());
    // The cover stands for one second before the scene changes, so 1.1 s is just past it.
    Seconds(1.1);
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kTitle);
}

TEST_F(PanelsTest, ReplayLeavesAChangeAlreadyOnItsWayToLand) {
    eng().scenes().Register("工作台", [] { BuildGameUI("寿司游戏入口"); });
    eng().scenes().Register("寿司游戏入口", [] {});
    eng().scenes().Load("工作台");
    Frames(2);
    SceneLoader::Instance().LoadScene("寿司游戏入口", true, false);
    // The change asked first is still waiting behind its cover, so the replay must not replace it
    // with the station.
    GameUI::Instance().Replay();
    Seconds(1.1);
    EXPECT_EQ(eng().scenes().activeScene(), "寿司游戏入口");
}

TEST_F(PanelsTest, SettingsTogglesFollowTheChannelsAndSwitchThem) {
    AudioManager& audio = AudioManager::Instance();
    engine::AudioPlayer* music = audio.PlayBGM("正常BGM");
    // Muted before the panel is built, so the toggle has to take its state from the channel rather
    // than from a default.
    audio.MuteBGM();
    SpreadUI& spread = BuildSpreadUI();
    Frames(1);
    EXPECT_FALSE(spread.togBGM->isOn());
    EXPECT_TRUE(spread.togEffect->isOn());
    EXPECT_TRUE(audio.IsMuteBGM());  // bringing the toggle in line changes no channel

    Tap(Named("SettingsButton"));
    // Fetched while open and kept, since a lookup by name would no longer find it after
    // CloseButton.
    engine::GameObject& panel = Named("SpreadPanel");
    EXPECT_TRUE(Named("Mask").activeSelf());
    Seconds(0.6);
    EXPECT_NEAR(panel.transform().localPosition.y, 0.0f, 1.0f);

    Tap(spread.togBGM->gameObject());
    EXPECT_TRUE(spread.togBGM->isOn());
    EXPECT_FALSE(audio.IsMuteBGM());
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    Tap(spread.togEffect->gameObject());
    EXPECT_TRUE(audio.IsMuteEffect());

    Tap(Named("CloseButton"));
    Seconds(0.6);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(world().Find("Mask"), nullptr);
}

TEST_F(PanelsTest, EffectRemovesItselfAfterItsDelay) {
    auto& effect = world().CreateObject("Sparkle");
    effect.AddComponent<SelfDestroyingEffect>().delayDestroyTime = 0.5f;
    // The handle can be asked after the object is gone, when the reference would dangle. The
    // checks at 0.4 s and 0.6 s lie on either side of the 0.5 s delay.
    engine::ObjectHandle handle(&effect);
    Seconds(0.4);
    EXPECT_TRUE(handle.alive());
    Seconds(0.2);
    EXPECT_FALSE(handle.alive());
}

}  // namespace
