// The more-games list per channel, the icon strip and the full panel.
#include <gtest/gtest.h>

#include <set>

#include "AdsFixture.h"
#include "ads/HostNames.h"
#include "ads/UIMoreGameConfig.h"
#include "ads/UIMoreGameItemManager.h"
#include "ads/UIMoreGamePanelManager.h"
#include "core/MessageCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/UIBuild.h"

namespace {

using namespace ads;
namespace ui = presentation::ui;

// The configuration is one shared object that outlives each test, so the chosen channel and the
// loaded list are put back afterwards. Otherwise the next test would start with the channel this
// one ended on.
class MoreGamesTest : public AdsTest {
  protected:
    void TearDown() override {
        UIMoreGameConfig::Get().CurrentConfig = UIMoreGameConfig::Config::Oppo;
        UIMoreGameConfig::Get().Unload();
        AdsTest::TearDown();
    }
};

TEST_F(MoreGamesTest, EachChannelReadsItsListAndAnyOtherValueReadsOppo) {
    using C = UIMoreGameConfig::Config;
    EXPECT_EQ(UIMoreGameConfig::PathOf(C::Vivo), "config/Vivo/SpreadUIConfig");
    EXPECT_EQ(UIMoreGameConfig::PathOf(C::XiaoMi), "config/XiaoMi/SpreadUIConfig");
    EXPECT_EQ(UIMoreGameConfig::PathOf(C::Huawei), "config/Huawei/SpreadUIConfig");
    // A number outside the named channels and an unknown channel name both fall back to Oppo.
    EXPECT_EQ(UIMoreGameConfig::PathOf(static_cast<C>(7)), "config/Oppo/SpreadUIConfig");
    EXPECT_EQ(UIMoreGameConfig::ConfigNamed("Nokia"), C::Oppo);
    auto& config = UIMoreGameConfig::Get();
    for (C c : {C::Oppo, C::Vivo, C::XiaoMi, C::Huawei}) {
        config.CurrentConfig = c;
        // Lets go of the list loaded before, so that SpreadUIList reads the one belonging to the
        // channel just set.
        config.Unload();
        const auto& list = config.SpreadUIList();
        EXPECT_GE(list.size(), 4u) << UIMoreGameConfig::PathOf(c);
        for (const SpreadUINode& g : list) {
            EXPECT_FALSE(g.Name.empty());
            EXPECT_FALSE(g.GlobalName.empty());
            // rfind with position 0 looks only at the start of the string, so this is a prefix
            // check.
            EXPECT_EQ(g.Packname.rfind("com.example.", 0), 0u) << g.Packname;
            EXPECT_FALSE(g.Sprite.empty());
        }
    }
}

TEST_F(MoreGamesTest, TheStripShowsDifferentGamesAndStaysEmptyWhenTheListIsShort) {
    // What to expect is worked out from the list's real length. With 5 games, for example, 3 slots
    // are filled and 7 are not.
    for (int slots : {3, 7}) {
        SCOPED_TRACE(slots);
        EmptyScene("条" + std::to_string(slots));
        auto& canvas = ui::MakeCanvas("Canvas", 10);
        UIMoreGameItemManager& strip = BuildMoreGameStrip(canvas, {0, -600}, slots);
        Seconds(2);
        const bool enough =
            UIMoreGameConfig::Get().SpreadUIList().size() >= static_cast<std::size_t>(slots);
        std::set<std::string> names;
        for (std::size_t i = 0; i < strip._items.size(); ++i) {
            engine::GameObject* slot = strip._items[i].get();
            ASSERT_NE(slot, nullptr);
            // All or nothing: when the list is too short for the strip, every slot stays inactive
            // instead of some being filled.
            EXPECT_EQ(slot->activeSelf(), enough);
            if (!enough) continue;
            // The set drops repeated names, so its size equals the slot count only if each slot
            // shows a different game.
            names.insert(slot->name());
            // Slots are stacked 140 apart starting at one full step: 140, 280, 420.
            EXPECT_NEAR(slot->transform().localPosition.y, 140.0f * static_cast<float>(i + 1), 1);
        }
        EXPECT_EQ(names.size(), enough ? static_cast<std::size_t>(slots) : 0u);
        if (!enough) continue;
        // A tap on a slot goes to the store page of its game, through the gate.
        TapWidget(strip._items[0].get()->name());
        EXPECT_TRUE(Up("ParentalGate"));
        EXPECT_EQ(Calls(HostMethod::kRateUs), 0);
    }
}

TEST_F(MoreGamesTest, TheFullPanelMakesItsCardsOnceWithTheSecondLookOnOddCards) {
    EmptyScene();
    UIMoreGamePanelManager& panel = BuildMoreGamePanel();
    Frames(1);
    panel.Open();
    Frames(1);
    const auto& games = UIMoreGameConfig::Get().SpreadUIList();
    engine::GameObject* group = panel._groupContainer.get();
    // Fatal, because the loop below uses the index of a game to reach its card.
    ASSERT_EQ(group->children().size(), games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        engine::GameObject* card = group->children()[i];
        EXPECT_EQ(card->name(), games[i].Name);
        const engine::Color name = card->FindChild("Name")->GetComponent<engine::Text>()->color;
        // Only red and green are compared. The result must match in both directions: cards 1, 3, 5
        // have the odd colour and cards 0, 2, 4 do not.
        EXPECT_EQ(name.r == UIMoreGamePanelManager::kOddNameColor.r &&
                      name.g == UIMoreGamePanelManager::kOddNameColor.g,
                  i % 2 == 1)
            << i;
    }
    const float width = panel._container.get()->GetComponent<engine::Widget>()->sizePixels.x;
    // 1500 holds the first two cards and each further one adds 700, so 4 games give 2900. The
    // subtraction is unsigned and relies on at least two games.
    EXPECT_FLOAT_EQ(width, 1500 + 700.0f * static_cast<float>(games.size() - 2));
    // Showing the items again must reuse the cards already there, not add a second set.
    panel.ShowItem();
    EXPECT_EQ(group->children().size(), games.size());

    // A card asks for the store jump with its package on the bus.
    std::string asked;
    // The handler writes to a local string, so it is removed again below, matched by owner and
    // name.
    core::MessageCenter::AddMsgListener(
        "MoreOfUsCanvas_OpenApp",
        core::MsgHandler::Of(this, "Asked", [&](const core::MessageEntity* e) {
            if (const std::string* p = e ? e->ValueAt<std::string>(0) : nullptr) asked = *p;
        }));
    TapWidget(games[1].Name);
    EXPECT_EQ(asked, games[1].Packname);
    core::MessageCenter::RemoveMsgListener("MoreOfUsCanvas_OpenApp",
                                           core::MsgHandler::Of(this, "Asked", {}));
    TapWidget("MoreGameBack");
    EXPECT_FALSE(Up("MoreGamePanel"));
}

}  // namespace
