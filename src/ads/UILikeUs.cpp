/*
 * Runs a small modal question that freezes the game clock while it is up. Show sets the time scale
 * to 0, and both answers set it to 1 and hide the panel; a further way out would have to do the
 * same, or the game would stay frozen. The earlier scale isn't remembered: a game running at 2
 * comes back at 1.
 */
#include "ads/UILikeUs.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelBuild.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/AudioManager.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace ui = presentation::ui;

void UILikeUs::Show() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(0);
    presentation::SetShown(panel, true);
}

void UILikeUs::LikeUs() {
    HostBridge::Call(HostMethod::kRateMe, {""});
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SetShown(panel, false);
}

void UILikeUs::DontLikeUs() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SetShown(panel, false);
}

// The component sits on the canvas, while panel is the mask below it, so hiding the panel doesn't
// switch off the component itself.
UILikeUs& BuildLikeUsPanel() {
    const Modal m = MakeModal("LikeUsCanvas", kPanelOrder, {1200, 700});
    auto& like = m.canvas->AddComponent<UILikeUs>();
    m.mask->SetName("UI_LikeUs");
    like.panel = m.mask;
    ui::MakeGlyph("LikeUsPicture", *m.plate, {220, 220}, {0, 170}, "💖");
    ui::MakeLabel("LikeUsText", *m.plate, {1100, 120}, {0, -10},
                  Lines("喜欢寿司小店吗？", "Do you like Sushi Shop?"), 60);
    engine::Ref<UILikeUs> self(&like);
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
