// Panels one at a time: while a tutorial card, a result panel, the continue offer, a pop-up, a
// native ad or an order's eating and paying is up, the due pop-ups, the native ad and the
// continue offer wait; once it is gone they come, one after another, none lost.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdsServices.h"
#include "ads/DesktopHost.h"
#include "ads/LoadMoreOfUs.h"
#include "ads/NativeAdCard.h"
#include "ads/PanelSlot.h"
#include "ads/PopupTemplates.h"
#include "ads/RateUsCanvas.h"
#include "ads/UINotifier.h"
#include "ads/UIShowAd.h"
#include "ads/WatchVideoContinue.h"
#include "kit/results/ArcadeResultPanel.h"
#include "kit/results/FishingResultPanel.h"
#include "minigames/tower/TowerTips.h"

namespace {

using namespace ads;

// Opens one panel that holds the slot; gives back how to close it.
using Opener = std::function<std::function<void()>(engine::World&)>;

// One way of keeping the slot busy. open puts the panel up in the given world and returns the
// function that closes it, so the test can treat every holder alike.
struct Holder {
    const char* name;
    Opener open;
    const char* shownAs;  // its own name in Up() below, "" when it is none of those
};

// GoogleTest finds this by argument-dependent lookup and prints the holder's name in its messages
// instead of raw bytes.
void PrintTo(const Holder& holder, std::ostream* os) {
    *os << holder.name;
}

// The same test runs once for each holder in the list at the end. The fixture's scene always
// contains a continue offer, which stays hidden until SetContinueUI is called.
class PanelSlotTest : public AdsTest, public ::testing::WithParamInterface<Holder> {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Takes the place of the scripted host, so host() and Calls() are of no use in these
        // tests. No link is opened here, so the desktop host gets no opener.
        HostBridge::SetHost(std::make_unique<DesktopHost>(nullptr));  // its native ad is a card
        RegisterPopupTemplates();
        // An empty builder: the mini hint puts nothing on the screen that could get in the way of
        // the panels being watched.
        PopupTemplates::Register(LoadMoreOfUs::kMiniHintTemplate, [] {});
        eng().scenes().Register("替身小游戏", [] {
            engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF));
            BuildWatchVideoContinue(ContinueGame{}, false);
        });
        eng().scenes().Load("替身小游戏");
        Frames(2);
        LoadMoreOfUs& popups = LoadMoreOfUs::Instance();
        // Set so that both pop-ups are due by the time the test gives them their good moment.
        popups.recTimer = 1;
        popups.rateTimer = 2;
        (void)UIShowAd::Instance();
    }

    // Which of the waiting kinds are up now.
    std::vector<std::string> Up() {
        // This Up() hides the fixture's Up(name), so the base version has to be called by its full
        // name.
        std::vector<std::string> up;
        if (AdsTest::Up("RecommendCanvas")) up.emplace_back("recommendation");
        if (AdsTest::Up("RateUsCanvas")) up.emplace_back("rating");
        if (NativeAdCard::Showing()) up.emplace_back("native ad");
        const WatchVideoContinue* offer = WatchVideoContinue::Instance();
        // The offer's object exists while it is hidden, so being active is what counts, not being
        // found.
        if (const engine::GameObject* o = offer ? offer->_continueUI.get() : nullptr;
            o && o->activeInHierarchy())
            up.emplace_back("continue offer");
        return up;
    }
    // The child closes `what`, the one that is up.
    void Close(const std::string& what) {
        // The names must be spelled as in Up(); a name that matches none of them closes nothing.
        if (what == "recommendation") TapWidget("RecommendClose");
        if (what == "rating") world().FindFirstOfType<RateUsCanvas>()->DontLike();
        if (what == "native ad") NativeAdCard::HideAll();
        if (what == "continue offer") WatchVideoContinue::Instance()->OnNo();
        Frames(1);
    }
};

TEST_P(PanelSlotTest, WhatIsDueWaitsForTheHolderThenComesOneAtATime) {
    const Holder& holder = GetParam();
    // Opened before anything else is asked for, so that all the later requests meet a busy slot.
    const std::function<void()> close = holder.open(world());
    Frames(2);
    ASSERT_TRUE(PanelSlot::Busy()) << holder.name;

    // A good moment for the pop-ups, both due; a native ad asked for; the run lost.
    world().CreateObject("Screen").AddComponent<UINotifier>();
    // The count belongs to a shared object, so the test compares it with its value at this point
    // and not with zero.
    const int adsBefore = UIShowAd::Instance().shownCount();
    UIShowAd::Instance().LoadNShow(false);
    // When the offer is itself the holder it cannot also wait behind itself, so it is neither
    // asked for again here nor expected later.
    const bool offerHolds = std::string(holder.shownAs) == "continue offer";
    if (!offerHolds) WatchVideoContinue::Instance()->SetContinueUI(0);
    Seconds(3);
    // While the holder is up, the list must contain just the holder, or nothing if it is a panel
    // that Up() does not know.
    const std::vector<std::string> onlyHolder =
        *holder.shownAs ? std::vector<std::string>{holder.shownAs} : std::vector<std::string>{};
    EXPECT_EQ(Up(), onlyHolder) << holder.name;
    EXPECT_EQ(UIShowAd::Instance().shownCount(), adsBefore) << holder.name;

    close();
    std::set<std::string> came;
    // At most four panels can be waiting and each round closes one, so eight rounds leave room for
    // seconds in which nothing is up.
    for (int i = 0; i < 8; ++i) {
        Seconds(1);
        const std::vector<std::string> up = Up();
        // The message is put together only when the check fails, which means at least two entries,
        // so front() and back() exist.
        EXPECT_LE(up.size(), 1u) << holder.name << ": " << up.front() << " and " << up.back();
        // A set, because the test asks that each kind comes, not in which order.
        came.insert(up.begin(), up.end());
        if (!up.empty()) Close(up.front());
    }
    std::set<std::string> all{"recommendation", "rating", "native ad", "continue offer"};
    if (offerHolds) all.erase("continue offer");
    // A holder of a waiting kind does not use up the request: after the rating holder is closed,
    // the rating that was due must still come.
    EXPECT_EQ(came, all) << holder.name;
}

// Keeps a handle and not the pointer, so closing does nothing if the panel has been destroyed in
// the meantime.
std::function<void()> Hide(engine::GameObject* panel) {
    engine::ObjectHandle h(panel);
    return [h] {
        if (engine::GameObject* p = h.get()) p->SetActive(false);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Holders, PanelSlotTest,
    ::testing::Values(Holder{"arcade result panel",
                             [](engine::World&) {
                                 kit::ArcadeResultPanel& panel = kit::BuildArcadeResultPanel();
                                 panel.Success();
                                 return Hide(panel.objUI.get());
                             },
                             ""},
                      Holder{"fishing result panel",
                             [](engine::World&) {
                                 kit::FishingResultPanel& panel =
                                     kit::BuildFishingResultPanel("寿司游戏入口");
                                 panel.Fail();
                                 return Hide(panel.objUI.get());
                             },
                             ""},
                      Holder{"tower tutorial card",
                             [](engine::World& world) {
                                 // The card is a parent with a backdrop listed in _prop. Only the
                                 // backdrop is switched off to close it, while the parent stays
                                 // active.
                                 auto& root = world.CreateObject("Tips");
                                 auto& backdrop = world.CreateObject("Backdrop", &root);
                                 auto& tips = root.AddComponent<minigames::tower::TowerTips>();
                                 tips._prop.emplace_back(&backdrop);
                                 engine::Engine::Get().StepFrames(1);
                                 tips.SetTips1(1);
                                 return Hide(&backdrop);
                             },
                             ""},
                      Holder{"order being eaten and paid",
                             [](engine::World&) {
                                 // A std::function must be copyable, so its copies share one Hold
                                 // through the pointer. reset() ends the hold at the moment of
                                 // closing and does not wait for the last copy to go.
                                 auto hold = std::make_shared<std::optional<PanelSlot::Hold>>();
                                 hold->emplace("order");
                                 return std::function<void()>([hold] { hold->reset(); });
                             },
                             ""},
                      Holder{"continue offer",
                             [](engine::World&) {
                                 WatchVideoContinue::Instance()->SetContinueUI(0);
                                 return std::function<void()>(
                                     [] { WatchVideoContinue::Instance()->OnNo(); });
                             },
                             "continue offer"},
                      Holder{"native ad",
                             [](engine::World&) {
                                 // Shown directly on the card and not through UIShowAd, so the ad
                                 // requested later is a separate one that has to wait for this
                                 // card.
                                 EXPECT_TRUE(NativeAdCard::Show());
                                 return std::function<void()>([] { NativeAdCard::HideAll(); });
                             },
                             "native ad"},
                      Holder{"rating pop-up",
                             [](engine::World&) {
                                 // Ref is tested before use, since the pop-up may already be gone
                                 // when the closing function runs.
                                 engine::Ref<RateUsCanvas> rate(&RateUsCanvas::Make());
                                 return std::function<void()>([rate] {
                                     if (rate) rate->DontLike();
                                 });
                             },
                             "rating"}),
    [](const ::testing::TestParamInfo<Holder>& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so anything else
        // becomes an underscore: "rating pop-up" turns into rating_pop_up. The results must stay
        // different from each other.
        std::string name;
        for (char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
        return name;
    });

}  // namespace
