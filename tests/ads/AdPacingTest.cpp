// Ad pacing on the wall clock, and the banner per scene.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/HostNames.h"
#include "ads/UIAdmobBanner.h"
#include "ads/UIHideOrShowBanner.h"
#include "ads/UIShowAd.h"
#include "core/MessageCenter.h"

namespace {

using namespace ads;
using Clock = UIShowAd::WallClock;

class AdPacingTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        now_ = *UIShowAd::ParseLocalTime("2027-05-01 10:00:00");
        UIShowAd::SetClock([this] { return now_; });
    }
    void TearDown() override {
        UIShowAd::SetClock({});
        AdsTest::TearDown();
    }
    // One request and the frame after it, `seconds` of wall clock after the previous one.
    void Request(double seconds, bool cookingFlow) {
        now_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        UIShowAd::Instance().LoadNShow(cookingFlow);
        Frames(2);
    }
    int Shown() { return Calls(HostMethod::kShowMyNativeAd); }
    Clock::time_point now_;
};

TEST_F(AdPacingTest, OneAdPerSixtySecondsOfWallClock) {
    Request(0, false);
    EXPECT_EQ(Shown(), 1);  // the first request of the run always shows one
    Request(30, false);
    EXPECT_EQ(Shown(), 1);
    Request(31, false);  // 61 s after the first
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Calls(HostMethod::kLoadMyNativeAd), 3);  // every request prepares one
}

TEST_F(AdPacingTest, CookingFlowRequestsWaitForTheReleaseDateAndStartNoInterval) {
    Request(0, true);
    Request(100, true);
    EXPECT_EQ(Shown(), 0);
    Request(1, false);  // another break shows at once: the refused ones started nothing
    EXPECT_EQ(Shown(), 1);
    UIShowAd::Instance().strDateTime = "2027-05-01 09:00:00";
    Request(61, true);
    EXPECT_EQ(Shown(), 2);
    UIShowAd::Instance().strDateTime = "not a date";
    Request(61, true);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(AdPacingTest, SwitchedOffNoAdShowsButEachRequestStillPreparesOne) {
    UIShowAd::Instance().isShowNative = false;
    for (int i = 0; i < 3; ++i) Request(100, false);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Calls(HostMethod::kLoadMyNativeAd), 3);
    EXPECT_TRUE(Logged("已禁止广告"));
}

TEST_F(AdPacingTest, TheBusMessageAsksLikeAnAfterGameBreak) {
    (void)UIShowAd::Instance();
    core::MessageCenter::DispatchMessage("UI_ShowAd_Show");
    Frames(2);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(AdPacingTest, TheBannerShowsOnlyInScenesThatAskForIt) {
    auto scene = [this](const char* name, std::optional<UIHideOrShowBanner::BannerStatus> wish) {
        eng().scenes().Register(name, [wish] {
            engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF));
            if (wish)
                engine::Engine::Get()
                    .world()
                    .CreateObject("Banner")
                    .AddComponent<UIHideOrShowBanner>()
                    .bannerStatus = *wish;
        });
        eng().scenes().Load(name);
        Frames(2);
    };
    UIAdmobBanner& banner = UIAdmobBanner::Instance();
    scene("要横幅", UIHideOrShowBanner::BannerStatus::Show);
    EXPECT_TRUE(banner.shown());
    EXPECT_TRUE(Logged("HandleAdLoaded事件"));
    scene("不说", std::nullopt);
    EXPECT_FALSE(banner.shown());
    scene("又要横幅", UIHideOrShowBanner::BannerStatus::Show);
    EXPECT_TRUE(banner.shown());
    scene("不要横幅", UIHideOrShowBanner::BannerStatus::Hide);
    EXPECT_FALSE(banner.shown());
    // A tap on the banner's store button goes through the gate, never straight to the host.
    scene("再要横幅", UIHideOrShowBanner::BannerStatus::Show);
    TapWidget("AdmobBannerGo");
    EXPECT_EQ(Calls(HostMethod::kRateUs), 0);
    EXPECT_TRUE(Up("ParentalGate"));
}

}  // namespace
