// The agreement screen, the exit panel on the back key, contact, like-us and about-us.
#include <gtest/gtest.h>

#include <set>

#include "AdsFixture.h"
#include "ads/HostNames.h"
#include "ads/HostSettings.h"
#include "ads/ParentalGate.h"
#include "ads/UIAboutUsManager.h"
#include "ads/UIAgreement.h"
#include "ads/UIContactUs.h"
#include "ads/UIExitGame.h"
#include "ads/UILikeUs.h"
#include "ads/VideoAdCard.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"

namespace {

using namespace ads;
namespace names = presentation::SceneNames;

// Plays the service panels through as a player would: a test loads a scene or builds a panel, taps
// widgets or presses the back key, runs frames and then looks at the scene, the host calls and the
// clock. SetUp registers a bare title scene and the agreement scene that leads to it. Two things
// run through most tests: a panel stops the clock while it is up and must hand it back properly,
// and whatever leaves the game reaches the host only after PassGate.
class ServicePanelsTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        eng().scenes().Register(names::kTitle, [] {
            engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF));
            presentation::SceneLoader::Instance().ShowScene();
        });
        eng().scenes().Register(names::kAgreement, [] { BuildAgreementScene(names::kTitle); });
    }
};

TEST_F(ServicePanelsTest, TheAgreementIsShownUntilAgreedAndThenSkipped) {
    eng().scenes().Load(names::kAgreement);
    Frames(2);
    ASSERT_TRUE(Up("btnAgree"));
    TapWidget("btnAgree");
    // The fallback is "No", so "Yes" can only have been stored by the tap.
    EXPECT_EQ(engine::Preferences::Get().GetString("HasAgree", "No"), "Yes");
    Seconds(1.5);
    EXPECT_EQ(eng().scenes().activeScene(), names::kTitle);
    // Every later start goes straight on.
    eng().scenes().Load(names::kAgreement);
    // Three frames without a tap are enough here, where the first start was given 1.5 s after
    // agreeing.
    Frames(3);
    EXPECT_EQ(eng().scenes().activeScene(), names::kTitle);
}

TEST_F(ServicePanelsTest, DisagreeingQuits) {
    eng().scenes().Load(names::kAgreement);
    Frames(2);
    TapWidget("btnDisAgree");
    EXPECT_TRUE(eng().quitRequested());
    // Nothing is stored on refusal, so the next start asks again.
    EXPECT_FALSE(UIAgreement::Agreed());
}

TEST_F(ServicePanelsTest, TheBackKeyOpensTheExitPanelWithANewGameEachPress) {
    EmptyScene();
    UIExitGame& exit = UIExitGame::Instance();
    Frames(1);
    EXPECT_FALSE(exit.shown());
    std::set<int> picked;
    // The panel is not closed between presses, so each press must pick again while it is already
    // up. A pick may repeat; the test only asks for more than one game in twelve presses.
    for (int i = 0; i < 12; ++i) {
        eng().input().InjectBack();
        Frames(1);
        ASSERT_TRUE(exit.shown());
        picked.insert(exit._index);
        EXPECT_EQ(Find("ExitGameIcon")->GetComponent<engine::Image>()->glyph,
                  exit._spreadUIList[static_cast<std::size_t>(exit._index)].Sprite);
    }
    EXPECT_GT(picked.size(), 1u);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    // One close after twelve presses brings the scale back to 1. Had a later press taken the
    // panel's own 0 for the scale to restore, the game would stay stopped here.
    TapWidget("ExitGameClose");
    EXPECT_FALSE(exit.shown());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // Opened over a paused game, it leaves the game paused.
    eng().clock().SetTimeScale(0);
    eng().input().InjectBack();
    Frames(1);
    TapWidget("ExitGameClose");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    eng().clock().SetTimeScale(1);
    // Go leads to the shown game's store page (through the gate); quit ends the game.
    eng().input().InjectBack();
    Frames(1);
    // Copied before the tap, while _index still belongs to the game on show; the next back press
    // picks another.
    const std::string package = exit._spreadUIList[static_cast<std::size_t>(exit._index)].Packname;
    TapWidget("ExitGameGo");
    PassGate();
    ASSERT_EQ(Calls(HostMethod::kRateUs), 1);
    EXPECT_EQ(host().calls().back().args[1], package);
    eng().input().InjectBack();
    Frames(1);
    TapWidget("ExitGameQuit");
    EXPECT_TRUE(eng().quitRequested());
}

// Shows its scene on its tenth frame, as a scene that sets itself up first.
struct ShowSceneLater : engine::Component {
    int frames = 0;
    void Update() override {
        // Compares with == so that the scene is shown once, though Update keeps running.
        if (++frames == 10) presentation::SceneLoader::Instance().ShowScene();
    }
};

TEST_F(ServicePanelsTest, TheBackKeyDuringASceneChangeOpensNoPanelUnderTheCover) {
    EmptyScene();
    eng().scenes().Register("新场景", [] {
        engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF));
        engine::Engine::Get().world().CreateObject("Shower").AddComponent<ShowSceneLater>();
    });
    UIExitGame& exit = UIExitGame::Instance();
    presentation::SceneLoader& loader = presentation::SceneLoader::Instance();
    loader.LoadScene("新场景", true, false);
    // Pressed in the cover's second, at the change and while the new scene is set up.
    int frames = 0;
    // The limit of 240 frames ends the loop if the cover never goes. A press every fourth frame
    // puts at least two into the ten frames the new scene takes to set up.
    for (; frames < 240 && loader.coverShown(); ++frames) {
        if (frames % 4 == 0) eng().input().InjectBack();
        Frames(1);
        ASSERT_FALSE(exit.shown()) << "frame " << frames;
    }
    // Proves that the presses really fell under the cover: a loop that ended at once would have
    // checked nothing.
    EXPECT_GT(frames, 60);
    EXPECT_FALSE(loader.coverShown());
    // A refused press must not have stopped the clock either.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // Once the scene shows, the key opens the panel again.
    eng().input().InjectBack();
    Frames(1);
    EXPECT_TRUE(exit.shown());
    EXPECT_GT(Find("ExitGameCanvas")->GetComponent<engine::Canvas>()->sortingOrder,
              presentation::SceneLoader::kCoverSortingOrder);
}

TEST_F(ServicePanelsTest, WhileTheExitPanelIsUpTheClockStaysStoppedWhateverEndsUnderIt) {
    // What ends under the panel: a host's video card (it gives back the scale it found), and
    // a run continued behind it (it sets the clock going).
    for (const bool videoCard : {true, false}) {
        SCOPED_TRACE(videoCard ? "a video card ends" : "a run is continued");
        EmptyScene();
        UIExitGame& exit = UIExitGame::Instance();
        bool watched = false;
        // Started before the back key, so the card ends while the panel lies over it.
        if (videoCard) VideoAdCard::Play([&] { watched = true; });
        eng().input().InjectBack();
        Frames(1);
        ASSERT_TRUE(exit.shown());
        if (videoCard) {
            // The card has to reach its end although the game clock stands still under the panel.
            Seconds(VideoAdCard::kSeconds + 1);
            ASSERT_TRUE(watched);
        } else {
            eng().clock().SetTimeScale(1);
        }
        // Taken right after the card ended or the scale was set to 1. The time must be exactly the
        // same 2 s later, so not even one frame of play may slip through before the panel stops
        // the clock again.
        const double gameTime = eng().clock().time();
        Seconds(2);
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
        EXPECT_DOUBLE_EQ(eng().clock().time(), gameTime);
        TapWidget("ExitGameClose");
        EXPECT_FALSE(exit.shown());
        // Closing gives the scale that the ended card or the continued run wanted, not the 0 held
        // while the panel was up.
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    }
}

TEST_F(ServicePanelsTest, WithNoGamesTheExitPanelShowsNoneAndGoDoesNothing) {
    EmptyScene();
    UIExitGame& exit = UIExitGame::Instance();
    // Emptied before the press, because the game is picked when the panel opens.
    exit._spreadUIList.clear();
    eng().input().InjectBack();
    Frames(1);
    EXPECT_FALSE(Up("ExitGameIcon"));
    TapWidget("ExitGameGo");
    EXPECT_EQ(ParentalGate::Open(), nullptr);
    EXPECT_TRUE(exit.shown());
}

TEST_F(ServicePanelsTest, ContactAndLikeUsGoThroughTheGateWithTheSettings) {
    EmptyScene();
    UIContactUs& contact = BuildContactPanel();
    UILikeUs& like = BuildLikeUsPanel();
    const HostSettings& s = HostSettings::Get();
    const struct {
        const char* button;
        const char* method;
        std::string arg;
    } cases[] = {
        {"ContactEmail", HostMethod::kSendEmail, s.contactEmail},
        {"ContactQQ", HostMethod::kSendQQMsg, s.contactQQ},
        {"LikeUsYes", HostMethod::kRateMe, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // One side is made a std::string so that the texts are compared and not the pointers.
        if (c.method == std::string(HostMethod::kRateMe))
            like.Show();
        else
            contact.Show();
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
        TapWidget(c.button);
        // The tap alone sends nothing; the call goes out only once the gate is passed. Each method
        // stands in the table once, so its count goes from 0 to 1.
        EXPECT_EQ(Calls(c.method), 0);
        PassGate();
        ASSERT_EQ(Calls(c.method), 1);
        EXPECT_EQ(host().calls().back().args, std::vector<std::string>{c.arg});
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    }
    contact.Show();
    TapWidget("ContactBack");
    like.Show();
    TapWidget("LikeUsNo");
    // Still the three calls of the table: Back and No send nothing, yet both set the clock going
    // again.
    EXPECT_EQ(host().calls().size(), 3u);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(ServicePanelsTest, AboutUsShowsThePrivacyNoticeInTheRunsLanguage) {
    for (bool chinese : {true, false}) {
        SCOPED_TRACE(chinese);
        // Set before the scene and the panel are built, so the panel comes up in this language
        // from the start.
        presentation::LanguageLocalization::IsChinese = chinese;
        EmptyScene(chinese ? "中文" : "英文");
        UIAboutUsManager& about = BuildAboutUsPanel();
        about.Show();
        TapWidget("隐私协议");
        EXPECT_EQ(Up("PrivacyCn"), chinese);
        EXPECT_EQ(Up("PrivacyEn"), !chinese);
        // The notice is longer than its page: a finger drags it up to read on.
        engine::GameObject* content =
            Find(chinese ? "PrivacyCn" : "PrivacyEn")->FindChild("Viewport")->FindChild("Content");
        const float top = content->transform().localPosition.y;
        // The finger starts on the viewport, which stays in place while the content moves inside
        // it.
        const engine::Vec2 at = content->parent()->GetComponent<engine::Widget>()->ScreenPosition();
        eng().input().InjectDown(at);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            // Screen y grows downwards, so subtracting moves the finger up: ten steps of 30 make
            // 300.
            eng().input().InjectMove(at - engine::Vec2{0, 30.0f * static_cast<float>(i)});
            Frames(1);
        }
        eng().input().InjectUp(at - engine::Vec2{0, 300});
        Frames(30);
        // Read 30 frames after the release, so a page that slid back would fail. Over 100 of the
        // 300 dragged is enough; the exact distance is left open.
        EXPECT_GT(content->transform().localPosition.y, top + 100);
        TapWidget(chinese ? "PrivacyCloseCn" : "PrivacyCloseEn");
        EXPECT_FALSE(Up("PrivacyCn") || Up("PrivacyEn"));
        TapWidget("关于我们");
        PassGate();
        EXPECT_EQ(host().calls().back().args,
                  std::vector<std::string>{HostSettings::Get().makerWebPage});
        TapWidget("AboutUsClose");
        EXPECT_FALSE(Up("UIAboutUs"));
    }
}

}  // namespace

namespace {

TEST_F(ServicePanelsTest, TheExitPanelFollowsALanguageSwitch) {
    EmptyScene();
    ads::UIExitGame& exit = ads::UIExitGame::Instance();
    // Looks the label up anew at each call, so it reads the text that is on the panel at that
    // moment.
    auto label = [&] {
        return Find("ExitGameClose")->FindChild("继续玩")->GetComponent<engine::Text>()->text;
    };
    eng().input().InjectBack();
    Frames(1);
    EXPECT_EQ(label(), "继续玩");
    TapWidget("ExitGameClose");
    // Switched while the panel is closed: the same panel, already shown once in Chinese, must
    // change its text when it opens again.
    presentation::LanguageLocalization::SetLanguage("English", false);
    eng().input().InjectBack();
    Frames(2);
    ASSERT_TRUE(exit.shown());
    EXPECT_EQ(label(), "Keep playing");
}

}  // namespace
