/*
 * Builds and runs a modal card for one randomly picked game. Show makes a new root object,
 * registers it with PanelSlot, fills a modal and stops the clock; Close resumes the clock and
 * destroys the root, which takes the canvas with it. g_card remembers the latest card, and HideAll
 * and Showing count it as gone as soon as its destruction is pending.
 */
#include "ads/NativeAdCard.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelBuild.h"
#include "ads/PanelSlot.h"
#include "ads/UIMoreGameConfig.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

engine::Ref<NativeAdCard> g_card;

}  // namespace

bool NativeAdCard::Show() {
    const auto& games = UIMoreGameConfig::Get().SpreadUIList();
    // Checked before HideAll, so an empty list leaves a card that is already up in place.
    if (games.empty()) {
        engine::LogWarning("desktop host: no game to promote, no native ad");
        return false;
    }
    HideAll();
    // The index is valid only if Range leaves out its upper bound: with 4 games it must give 0 to
    // 3.
    const SpreadUINode game =
        games[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(games.size())))];
    auto& root = engine::Engine::Get().world().CreateObject("NativeAdRoot");
    PanelSlot::Occupy(root);
    auto& card = root.AddComponent<NativeAdCard>();
    g_card = &card;
    const Modal m = MakeModal("NativeAdCanvas", kHostCardOrder, {1100, 820}, &root);
    m.mask->SetName("NativeAdCard");
    engine::GameObject& plate = *m.plate;
    ui::MakeLabel("NativeAdTag", plate, {260, 70}, {-380, 350}, Lines("推荐", "Ad"), 40,
                  engine::Color::Hex(0x8A6E5A));
    ui::MakeGlyph("NativeAdIcon", plate, {320, 320}, {0, 130}, game.Sprite);
    ui::MakeLabel("NativeAdName", plate, {1000, 100}, {0, -90},
                  presentation::LanguageLocalization::IsChinese ? game.Name : game.GlobalName, 64);
    // Both buttons test this Ref, so neither calls Close on a card that is gone.
    engine::Ref<NativeAdCard> self(&card);
    ui::MakeButton("NativeAdGo", plate, {420, 170}, {-230, -280}, "🛒", "去看看",
                   [self, pack = game.Packname] {
                       HostBridge::Call(HostMethod::kRateUs, {"", pack});
                       if (self) self->Close();
                   });
    ui::MakeButton(
        "NativeAdClose", plate, {420, 170}, {230, -280}, "✖️", "关闭",
        [self] {
            if (self) self->Close();
        },
        engine::Color::Hex(0x7BC96F));
    m.mask->SetActive(true);
    card.time_.Stop();
    engine::Log("desktop host: native ad for " + game.Name);
    return true;
}

void NativeAdCard::HideAll() {
    if (NativeAdCard* card = g_card.get(); card && !card->gameObject().destroyPending())
        card->Close();
}

bool NativeAdCard::Showing() {
    const NativeAdCard* card = g_card.get();
    return card && !card->gameObject().destroyPending();
}

void NativeAdCard::Close() {
    // A second tap before the object is removed must not play the sound and resume again.
    if (gameObject().destroyPending()) return;
    presentation::AudioManager::Instance().PlayEffect("按钮");
    time_.Resume();
    gameObject().Destroy();
}

void NativeAdCard::OnDestroy() {
    // Covers a card removed without Close, such as by a scene change, so that its stop on the
    // clock is lifted too.
    time_.Resume();
}

}  // namespace ads
