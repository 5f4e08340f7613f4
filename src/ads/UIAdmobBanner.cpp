/*
 * Keeps one promotional banner for the whole run and shows or hides it on bus messages. Awake
 * claims the single instance and subscribes, Start picks a game and builds the strip hidden, and
 * from then on the messages and Update both go through SetShown. Update also watches two things
 * that can change under the banner: the language, which calls for a rebuild, and the scene load
 * count, which hides it.
 */
#include "ads/UIAdmobBanner.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/HostSettings.h"
#include "ads/PanelBuild.h"
#include "ads/UIMoreGameConfig.h"
#include "core/MessageCenter.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

constexpr const char* kShow = "UI_AdmobBanner_Show";
constexpr const char* kHide = "UI_AdmobBanner_Hide";

}  // namespace

void UIAdmobBanner::Awake() {
    // A second copy stops here with subscribed_ still false, and by that flag Start builds no
    // banner for it and OnDestroy removes no listeners.
    if (!ClaimPersistentInstance()) return;
    core::MessageCenter::AddMsgListener(
        kShow,
        core::MsgHandler::Of(this, "Show", [this](const core::MessageEntity*) { SetShown(true); }));
    core::MessageCenter::AddMsgListener(
        kHide, core::MsgHandler::Of(this, "Hide",
                                    [this](const core::MessageEntity*) { SetShown(false); }));
    subscribed_ = true;
    androidUnitId = HostSettings::Get().bannerUnitId;
}

void UIAdmobBanner::OnDestroy() {
    if (!subscribed_) return;
    // The object and the names must be the same as in Awake, since the function given here is
    // empty and cannot tell one listener from another.
    core::MessageCenter::RemoveMsgListener(kShow, core::MsgHandler::Of(this, "Show", {}));
    core::MessageCenter::RemoveMsgListener(kHide, core::MsgHandler::Of(this, "Hide", {}));
}

void UIAdmobBanner::Start() {
    if (!subscribed_) return;
    engine::Log("banner: child-directed, content rating G, unit " + androidUnitId);
    RequestBanner();
}

void UIAdmobBanner::RequestBanner() {
    // A banner that exists is kept, so asking again neither picks another game nor builds a second
    // strip.
    if (bannerView.get()) return;
    const auto& games = UIMoreGameConfig::Get().SpreadUIList();
    if (games.empty()) {
        engine::Log("HandleFailedToReceiveAd event received with message: no game to promote");
        return;
    }
    // The index is kept in a field so that the rebuild after a language change promotes the same
    // game; Build checks it against the list before using it.
    game_ = core::Random::Range(0, static_cast<int>(games.size()));
    Build();
    engine::Log("HandleAdLoaded事件");
    if (engine::GameObject* b = bannerView.get()) b->SetActive(false);
}

void UIAdmobBanner::Build() {
    const auto& games = UIMoreGameConfig::Get().SpreadUIList();
    if (game_ < 0 || game_ >= static_cast<int>(games.size())) return;
    const SpreadUINode& game = games[static_cast<std::size_t>(game_)];
    builtChinese_ = presentation::LanguageLocalization::IsChinese;
    auto& canvas = ui::MakeCanvas("AdmobBannerCanvas", kSortingOrder, &gameObject());
    // The strip's centre is at y 540 - 55 - 8 = 477, so its top edge is at 532, 8 below the top of
    // the canvas. Across, it runs from x -190 to 570.
    auto& strip =
        ui::MakeImage("AdmobBanner", canvas, kSize, {kCentreX, 540 - kSize.y / 2 - kTopGap},
                      engine::Color::Hex(0xFFFFFF, 0.95f), engine::ShapeKind::RoundedRect, 0.2f);
    ui::MakeGlyph("Icon", strip.gameObject(), {84, 84}, {-275, -5}, game.Sprite);
    ui::MakeLabel("Name", strip.gameObject(), {420, 80}, {-30, 0},
                  builtChinese_ ? game.Name : game.GlobalName, 44);
    ui::MakeLabel("Tag", strip.gameObject(), {60, 36}, {-345, 35}, Lines("广告", "Ad"), 24,
                  engine::Color::Hex(0x8A6E5A));
    // The package name is copied into the callback, so a tap does not look into the games list
    // again.
    ui::MakeButton("AdmobBannerGo", strip.gameObject(), {190, 96}, {270, 0}, "🛒", "",
                   [pack = game.Packname] {
                       HostBridge::Call(HostMethod::kRateUs, {"", pack});
                   });
    bannerView = &strip.gameObject();
}

bool UIAdmobBanner::shown() const {
    const engine::GameObject* b = bannerView.get();
    return b && b->activeSelf();
}

void UIAdmobBanner::SetShown(bool shown) {
    // The scene that asked has had its say; Update leaves the banner as it is until the next.
    sceneLoads_ = engine::Engine::Get().scenes().loadCount();
    if (engine::GameObject* b = bannerView.get()) b->SetActive(shown);
}

void UIAdmobBanner::Update() {
    // The language switch reloads the scene: the banner it keeps speaks the new language.
    if (engine::GameObject* b = bannerView.get();
        b && builtChinese_ != presentation::LanguageLocalization::IsChinese) {
        const bool wasShown = b->activeSelf();
        // The strip's parent is the canvas that Build made for it, so destroying the parent takes
        // the whole old banner away. The handle is cleared next, so that it is empty if Build
        // returns early.
        if (engine::GameObject* canvas = b->parent()) canvas->Destroy();
        bannerView = {};
        Build();
        if (engine::GameObject* rebuilt = bannerView.get()) rebuilt->SetActive(wasShown);
    }
    // A new scene starts without the banner until it asks for it.
    const int loads = engine::Engine::Get().scenes().loadCount();
    // SetShown stores the load count, so a message in the new scene settles the matter before this
    // test. If the count goes from 3 to 4 and a show message comes first, 4 is stored and the
    // banner stays; with no message, 4 differs from 3 and the banner is hidden once.
    if (loads != sceneLoads_) SetShown(false);
}

}  // namespace ads
