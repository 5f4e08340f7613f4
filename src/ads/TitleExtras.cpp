/*
 * Builds the title's service panels and the buttons that open them. The panels come first, because
 * the item buttons capture references to them; a table then gives each item its name, picture and
 * action, and one loop turns the rows into buttons and hands them to UIMoreManager with their
 * places. The "➕" button only toggles that manager, which holds the fold-out state for the group.
 */
#include "ads/TitleExtras.h"

#include "ads/PanelBuild.h"
#include "ads/UIAboutUsManager.h"
#include "ads/UIContactUs.h"
#include "ads/UIHideOrShowBanner.h"
#include "ads/UILikeUs.h"
#include "ads/UIMoreGameItemManager.h"
#include "ads/UIMoreGamePanelManager.h"
#include "ads/UIMoreManager.h"
#include "ads/UINotifier.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

constexpr int kTitleExtrasOrder = 410;
// Under the settings button (850, 430), the items fold out to its left.
constexpr engine::Vec2 kMoreButtonAt{850, 250};
constexpr float kItemStepX = 190;
constexpr engine::Vec2 kStripBottom{860, -610};

}  // namespace

void BuildTitleExtras() {
    UIMoreGamePanelManager& gamesPanel = BuildMoreGamePanel();
    UIContactUs& contact = BuildContactPanel();
    UILikeUs& like = BuildLikeUsPanel();
    UIAboutUsManager& about = BuildAboutUsPanel();

    auto& canvas = ui::MakeCanvas("TitleExtrasCanvas", kTitleExtrasOrder);
    canvas.AddComponent<UINotifier>();
    canvas.AddComponent<UIHideOrShowBanner>().bannerStatus = UIHideOrShowBanner::BannerStatus::Show;

    auto& group = ui::MakeWidget("MoreGroup", canvas, {10, 10}, kMoreButtonAt);
    auto& mgr = group.AddComponent<UIMoreManager>();
    // The callbacks run long after this function has returned, so they hold Refs and test them
    // before use; a tap whose panel is gone then does nothing.
    engine::Ref<UIMoreGamePanelManager> games(&gamesPanel);
    engine::Ref<UIContactUs> contactRef(&contact);
    engine::Ref<UILikeUs> likeRef(&like);
    engine::Ref<UIAboutUsManager> aboutRef(&about);
    struct Item {
        const char* name;
        const char* glyph;
        std::function<void()> open;
    };
    const Item items[] = {
        {"MoreGamesButton", "🎮",
         [games] {
             if (games) games->Open();
         }},
        {"ContactButton", "✉️",
         [contactRef] {
             if (contactRef) contactRef->Show();
         }},
        {"LikeUsButton", "👍",
         [likeRef] {
             if (likeRef) likeRef->Show();
         }},
        {"AboutUsButton", "ℹ️",
         [aboutRef] {
             if (aboutRef) aboutRef->Show();
         }},
    };
    int i = 0;
    for (const Item& item : items) {
        auto& button = ui::MakeButton(item.name, group, {160, 160}, {}, item.glyph, "", item.open,
                                      engine::Color::Hex(0x7FD1FF));
        // _Items and _trans are filled in step, so that entry n of one belongs to entry n of the
        // other. The buttons themselves are all made at the group's centre.
        mgr._Items.push_back(&button.gameObject());
        // The increment comes first, so the first item's place is -190 and not the "➕" button's
        // own: the four go to x -190, -380, -570 and -760. At 160 wide, a step of 190 leaves a gap
        // of 30 between neighbours.
        mgr._trans.push_back({-kItemStepX * static_cast<float>(++i), 0, 0});
    }
    engine::Ref<UIMoreManager> self(&mgr);
    ui::MakeButton("MoreButton", group, {160, 160}, {}, "➕", "", [self] {
        if (self) self->Toggle();
    });

    BuildMoreGameStrip(canvas, kStripBottom, 3);
}

}  // namespace ads
