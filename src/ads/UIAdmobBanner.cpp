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
constexpr engine::Vec2 kBannerSize{900, 120};
constexpr float kBannerTopGap = 8;

}  // namespace

void UIAdmobBanner::Awake() {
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
    core::MessageCenter::RemoveMsgListener(kShow, core::MsgHandler::Of(this, "Show", {}));
    core::MessageCenter::RemoveMsgListener(kHide, core::MsgHandler::Of(this, "Hide", {}));
}

void UIAdmobBanner::Start() {
    if (!subscribed_) return;
    engine::Log("banner: child-directed, content rating G, unit " + androidUnitId);
    RequestBanner();
}

void UIAdmobBanner::RequestBanner() {
    if (bannerView.get()) return;
    const auto& games = UIMoreGameConfig::Get().SpreadUIList();
    if (games.empty()) {
        engine::Log("HandleFailedToReceiveAd event received with message: no game to promote");
        return;
    }
    const SpreadUINode game =
        games[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(games.size())))];
    auto& canvas = ui::MakeCanvas("AdmobBannerCanvas", kSortingOrder, &gameObject());
    auto& strip = ui::MakeImage(
        "AdmobBanner", canvas, kBannerSize, {0, 540 - kBannerSize.y / 2 - kBannerTopGap},
        engine::Color::Hex(0xFFFFFF, 0.95f), engine::ShapeKind::RoundedRect, 0.2f);
    ui::MakeGlyph("Icon", strip.gameObject(), {96, 96}, {-350, 0}, game.Sprite);
    ui::MakeLabel("Name", strip.gameObject(), {480, 80}, {-60, 0},
                  presentation::LanguageLocalization::IsChinese ? game.Name : game.GlobalName, 46);
    ui::MakeLabel("Tag", strip.gameObject(), {80, 40}, {-430, 38}, Lines("广告", "Ad"), 24,
                  engine::Color::Hex(0x8A6E5A));
    ui::MakeButton("AdmobBannerGo", strip.gameObject(), {200, 100}, {330, 0}, "🛒", "",
                   [pack = game.Packname] {
                       HostBridge::Call(HostMethod::kRateUs, {"", pack});
                   });
    bannerView = &strip.gameObject();
    engine::Log("HandleAdLoaded事件");
    strip.gameObject().SetActive(false);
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
    // A new scene starts without the banner until it asks for it.
    const int loads = engine::Engine::Get().scenes().loadCount();
    if (loads != sceneLoads_) SetShown(false);
}

}  // namespace ads
