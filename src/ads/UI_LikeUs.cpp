/*
 * Asks whether the player likes the game, with the clock stopped while the question is up. Both
 * answers set the clock running and hide the panel; only "like" also calls the host.
 * BuildLikeUsPanel puts the component on the canvas and hands it the mask as the part to show and
 * hide.
 */
#include "ads/UI_LikeUs.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelBuild.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/AudioManager.h"
#include "presentation/ShownObjects.h"
#include "presentation/UiBuild.h"

namespace ads {

namespace ui = presentation::ui;

void UI_LikeUs::Show() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(0);
    presentation::SetShown(panel, true);
}

void UI_LikeUs::LikeUs() {
    HostBridge::Call(HostMethod::kRateMe, {""});
    // The clock restarts and the panel closes right after the host call, whatever comes of it. The
    // scale becomes 1 even if it was different before Show.
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SetShown(panel, false);
}

void UI_LikeUs::DontLikeUs() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SetShown(panel, false);
}

UI_LikeUs& BuildLikeUsPanel() {
    const Modal m = MakeModal("LikeUsCanvas", kPanelOrder, {1200, 700});
    auto& like = m.canvas->AddComponent<UI_LikeUs>();
    m.mask->SetName("UI_LikeUs");
    like.panel = m.mask;
    ui::MakeGlyph("LikeUsPicture", *m.plate, {220, 220}, {0, 170}, "💖");
    ui::MakeLabel("LikeUsText", *m.plate, {1100, 120}, {0, -10},
                  Lines("喜欢寿司小店吗？", "Do you like Sushi Shop?"), 60);
    // Both buttons test this reference first, so a tap after the component is gone does nothing.
    engine::Ref<UI_LikeUs> self(&like);
    ui::MakeButton(
        "LikeUsYes", *m.plate, {380, 190}, {-230, -210}, "👍", "喜欢",
        [self] {
            if (self) self->LikeUs();
        },
        engine::Color::Hex(0x7BC96F));
    ui::MakeButton("LikeUsNo", *m.plate, {380, 190}, {230, -210}, "✖️", "关闭", [self] {
        if (self) self->DontLikeUs();
    });
    return like;
}

}  // namespace ads
