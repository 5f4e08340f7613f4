// The banner on the title: under every panel and every other canvas, over no button (the
// mini-game row folded out too), and in the language the title is in.
#include <string>
#include <vector>

#include "HubFixture.h"
#include "ads/ParentalGate.h"
#include "ads/UIAdmobBanner.h"
#include "ads/UIMoreGameConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "hub/MiniGameEntrances.h"
#include "hub/TitleScene.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneNames.h"

namespace {

using ads::UIAdmobBanner;

// Loads the real title scene with the banner showing and checks its place among the other widgets
// and its language. The banner singleton is touched before the scene loads, and every test starts
// from a banner that is already shown. Overlap is judged by screen points, stacking by canvas
// order and a raycast, and language by comparing the visible name with the configured games.
class TitleBannerTest : public HubTest {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        (void)UIAdmobBanner::Instance();
        LoadScene(presentation::SceneNames::kTitle, hub::BuildTitleScene);
        // A fatal failure in SetUp skips the test body, which matters because the helpers below
        // dereference the banner's view without a check.
        ASSERT_TRUE(UIAdmobBanner::Instance().shown());
    }
    static engine::GameObject& Strip() { return *UIAdmobBanner::Instance().bannerView.get(); }
    static bool InBanner(const engine::GameObject& object) {
        // Climbs from the object itself to the root, so the strip counts as part of the banner
        // along with everything nested in it.
        for (const engine::GameObject* o = &object; o; o = o->parent())
            if (o == &Strip()) return true;
        return false;
    }
    // The buttons of the title that lie (partly) under the banner's strip, by name.
    std::vector<std::string> ButtonsUnderTheBanner() {
        const auto* strip = Strip().GetComponent<engine::Widget>();
        std::vector<std::string> under;
        for (engine::Button* button : world().FindAllOfType<engine::Button>()) {
            // The banner's own buttons lie on the strip by design and would always be reported.
            if (InBanner(button->gameObject())) continue;
            const auto* widget = button->gameObject().GetComponent<engine::Widget>();
            bool overlaps = false;
            // Samples the screen every 8 pixels, up to 240 by 135 points per button, and stops at
            // the first point inside both widgets.
            for (float x = 0; x < 1920 && !overlaps; x += 8)
                for (float y = 0; y < 1080 && !overlaps; y += 8)
                    overlaps =
                        strip->ContainsScreenPoint({x, y}) && widget->ContainsScreenPoint({x, y});
            if (overlaps) under.push_back(button->gameObject().name());
        }
        return under;
    }
};

TEST_F(TitleBannerTest, LiesOverNoButtonOfTheTitleEvenWithTheMiniGameRowOut) {
    EXPECT_EQ(ButtonsUnderTheBanner(), std::vector<std::string>{});
    TapWidget(hub::kMiniGameButton);
    // Gives the row a second to fold out before the buttons are measured again.
    Seconds(1);
    EXPECT_EQ(ButtonsUnderTheBanner(), std::vector<std::string>{});
}

TEST_F(TitleBannerTest, DrawsUnderEveryOtherCanvasAndAPanelOverItTakesItsTaps) {
    const engine::Canvas* own = Strip().parent()->GetComponent<engine::Canvas>();
    // The comparison is strict: a canvas sharing the banner's order would fail, since the order
    // would then not settle which one is drawn above.
    for (const engine::Canvas* canvas : world().FindAllOfType<engine::Canvas>(true))
        if (canvas != own) {
            EXPECT_LT(own->sortingOrder, canvas->sortingOrder) << canvas->gameObject().name();
        }

    TapWidget("SettingsButton");
    Seconds(0.6);  // the settings panel has slid in, its title right over the banner
    const engine::Vec2 go =
        world().Find("AdmobBannerGo")->GetComponent<engine::Widget>()->ScreenPosition();
    const auto hits = eng().System<engine::UISystem>().RaycastAll(go);
    // Must be fatal, because front() on an empty list is undefined. The first hit is the topmost
    // one.
    ASSERT_FALSE(hits.empty());
    EXPECT_FALSE(InBanner(*hits.front())) << hits.front()->name();
    Tap(go);
    EXPECT_EQ(ads::ParentalGate::Open(), nullptr);  // the banner's store button was not pressed
}

TEST_F(TitleBannerTest, SpeaksTheLanguageTheTitleIsSwitchedTo) {
    // Looks the text up afresh on each call, so the same helper reads the name before and after
    // the switch.
    auto name = [] { return Strip().FindChild("Name")->GetComponent<engine::Text>()->text; };
    auto anyOf = [](bool english, const std::string& text) {
        // Any configured game will do, so the test does not depend on which one the banner happens
        // to show.
        for (const ads::SpreadUINode& game : ads::UIMoreGameConfig::Get().SpreadUIList())
            if ((english ? game.GlobalName : game.Name) == text) return true;
        return false;
    };
    EXPECT_TRUE(anyOf(false, name())) << name();
    TapWidget("SettingsButton");
    Seconds(0.6);
    TapWidget("togENG");
    Frames(2);
    // Stops here if the toggle did not switch the language, as the English checks below would then
    // say nothing about the banner.
    ASSERT_FALSE(presentation::LanguageLocalization::IsChinese);
    EXPECT_TRUE(UIAdmobBanner::Instance().shown());
    EXPECT_TRUE(anyOf(true, name())) << name();
    EXPECT_EQ(Strip().FindChild("Tag")->GetComponent<engine::Text>()->text, "Ad");
}

}  // namespace
