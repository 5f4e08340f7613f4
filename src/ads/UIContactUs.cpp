/*
 * Runs the contact panel, which offers a mail, a QQ message or the way back. Show stops the game
 * clock and brings the panel up; the three buttons all end by setting the time scale to 1 and
 * hiding it. The two contact buttons first hand their request to the host through HostBridge.
 */
#include "ads/UIContactUs.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/HostSettings.h"
#include "ads/PanelBuild.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/AudioManager.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

// Shared by the three ways out of the panel: a new one has to call it too, or the game stays at
// time scale 0 after the panel has gone.
void Resume() {
    engine::Engine::Get().clock().SetTimeScale(1);
}

}  // namespace

void UIContactUs::Show() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Engine::Get().clock().SetTimeScale(0);
    presentation::SetShown(panel, true);
}

void UIContactUs::SendEmail() {
    HostBridge::Call(HostMethod::kSendEmail, {HostSettings::Get().contactEmail});
    Resume();
    presentation::SetShown(panel, false);
}

void UIContactUs::SendQQ() {
    HostBridge::Call(HostMethod::kSendQQMsg, {HostSettings::Get().contactQQ});
    Resume();
    presentation::SetShown(panel, false);
}

void UIContactUs::Back() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    Resume();
    presentation::SetShown(panel, false);
}

UIContactUs& BuildContactPanel() {
    const Modal m = MakeModal("ContactCanvas", kPanelOrder, {1300, 760});
    auto& contact = m.canvas->AddComponent<UIContactUs>();
    m.mask->SetName("UI_ContactUs");
    // The handle is to the mask and not the plate, so hiding the panel takes the mask away with
    // everything on it.
    contact.panel = m.mask;
    const HostSettings& s = HostSettings::Get();
    ui::MakeLabel("ContactTitle", *m.plate, {1100, 100}, {0, 290}, Lines("联系我们", "Contact us"),
                  66);
    // The address and the number are also written out, so they can be read and copied by hand
    // without the buttons. They come from the same settings that SendEmail and SendQQ use.
    ui::MakeLabel("ContactText", *m.plate, {1200, 160}, {0, 150},
                  Lines("有问题或建议，欢迎写信给我们。", "Questions or ideas? Write to us.") +
                      std::string("\n") + s.contactEmail + "   QQ " + s.contactQQ,
                  40);
    engine::Ref<UIContactUs> self(&contact);
    ui::MakeButton("ContactEmail", *m.plate, {340, 200}, {-380, -120}, "✉️", "写邮件", [self] {
        if (self) self->SendEmail();
    });
    ui::MakeButton("ContactQQ", *m.plate, {340, 200}, {0, -120}, "💬", "QQ", [self] {
        if (self) self->SendQQ();
    });
    ui::MakeButton(
        "ContactBack", *m.plate, {340, 200}, {380, -120}, "↩️", "返回",
        [self] {
            if (self) self->Back();
        },
        engine::Color::Hex(0x7BC96F));
    return contact;
}

}  // namespace ads
