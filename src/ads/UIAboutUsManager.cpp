/*
 * Runs the about-us panel and the privacy pages that lie inside it. BuildAboutUsPanel makes
 * everything up front, with a privacy page for each language, and the methods then only show and
 * hide what was built. Show has to come before ShowAgreement, since it sets the CurrentLanguage by
 * which the page is chosen. The game clock stands still from Show until Close; opening or closing
 * a privacy page does not touch it.
 */
#include "ads/UIAboutUsManager.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/HostSettings.h"
#include "ads/PanelBuild.h"
#include "ads/ServiceTexts.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

void Click() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
}

// A privacy text: a page that scrolls up and down, with its own close button.
engine::GameObject& BuildPrivacyPage(engine::GameObject& parent, const std::string& name,
                                     const std::vector<std::string>& lines,
                                     std::function<void()> onClose, const char* closeName) {
    auto& page = ui::MakeImage(name, parent, {1600, 960}, {}, engine::Color::Hex(0xFFF8EC),
                               engine::ShapeKind::RoundedRect, 0.05f);
    auto& viewport = ui::MakeImage("Viewport", page.gameObject(), {1500, 720}, {0, 70},
                                   engine::Color::Hex(0xFFFFFF), engine::ShapeKind::Rect, 0);
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
    scroll.horizontal = false;
    // About the height a line of the 38-pixel text takes, so that the text fills its page.
    const float lineHeight = 48;
    // At least the viewport's 720, so a short text still fills the page, and otherwise 48 for each
    // line plus 40 of margin: 10 lines would need 520 and get 720, while 30 lines get 1480 and
    // scroll.
    const float height = std::max(720.0f, lineHeight * static_cast<float>(lines.size()) + 40);
    auto& content = ui::MakeWidget("Content", viewport.gameObject(), {1500, height}, {0, 360});
    // With the pivot on the top edge and the content placed at y 360, half the viewport's 720, the
    // first line starts at the top of the page and a longer text grows downwards.
    content.GetComponent<engine::Widget>()->pivot = {0.5f, 1};
    scroll.content = &content;
    // Centred half the content's height below its top edge and 40 shorter than it, which leaves 20
    // free above and below the text.
    auto& text = ui::MakeLabel("Text", content, {1440, height - 40}, {0, -height / 2},
                               ServiceTexts::Joined(lines), 38);
    text.align = -1;
    ui::MakeButton(closeName, page.gameObject(), {300, 140}, {0, -400}, "✖️", "关闭",
                   std::move(onClose));
    // Both pages start hidden; ShowAgreement brings up the one that is wanted.
    page.gameObject().SetActive(false);
    return page.gameObject();
}

}  // namespace

void UIAboutUsManager::Show() {
    Click();
    engine::Engine::Get().clock().SetTimeScale(0);
    // Read again at each opening, so the privacy page follows the language in force now and not
    // the field's default.
    CurrentLanguage =
        presentation::LanguageLocalization::IsChinese ? Language::Chinese : Language::English;
    presentation::SetShown(panel, true);
}

void UIAboutUsManager::Close() {
    Click();
    // The privacy pages have their own shown state, so they are put away here; otherwise one left
    // open would be there again at the next Show.
    ClosePrivacy();
    engine::Engine::Get().clock().SetTimeScale(1);
    presentation::SetShown(panel, false);
}

void UIAboutUsManager::OpenWebPage() {
    Click();
    HostBridge::Call(HostMethod::kOpenWebPage, {HostSettings::Get().makerWebPage});
}

void UIAboutUsManager::ShowAgreement() {
    Click();
    engine::LogWarning(std::string("进入IsShowXieYi") + (IsShowAgreement ? "True" : "False"));
    presentation::SetShown(CurrentLanguage == Language::English ? _goScroll_En : _goScroll_Cn,
                           true);
}

// Hides both pages without asking which one is open. It makes no sound itself, because Close has
// already played the click; the pages' own close buttons add it in their callback.
void UIAboutUsManager::ClosePrivacy() {
    presentation::SetShown(_goScroll_Cn, false);
    presentation::SetShown(_goScroll_En, false);
}

UIAboutUsManager& BuildAboutUsPanel() {
    const Modal m = MakeModal("AboutUsCanvas", kPanelOrder, {1300, 800});
    auto& about = m.canvas->AddComponent<UIAboutUsManager>();
    m.mask->SetName("UIAboutUs");
    about.panel = m.mask;
    const ServiceTexts& texts = ServiceTexts::Get();
    ui::MakeGlyph("AboutUsPicture", *m.plate, {200, 200}, {0, 260}, "🍣");
    // This text is chosen once, while the panel is built, unlike the privacy page, which is picked
    // when it is opened.
    ui::MakeLabel(
        "AboutUsText", *m.plate, {1200, 220}, {0, 40},
        ServiceTexts::Joined(presentation::LanguageLocalization::IsChinese ? texts.aboutZh
                                                                           : texts.aboutEn),
        44);
    engine::Ref<UIAboutUsManager> self(&about);
    ui::MakeButton("关于我们", *m.plate, {340, 190}, {-400, -240}, "🌐", "关于我们", [self] {
        if (self) self->OpenWebPage();
    });
    // IsShowAgreement is read here only to decide whether the button is made, so changing it on a
    // built panel neither adds nor removes the button.
    if (about.IsShowAgreement)
        ui::MakeButton("隐私协议", *m.plate, {340, 190}, {0, -240}, "📄", "隐私协议", [self] {
            if (self) self->ShowAgreement();
        });
    ui::MakeButton(
        "AboutUsClose", *m.plate, {340, 190}, {400, -240}, "↩️", "返回",
        [self] {
            if (self) self->Close();
        },
        engine::Color::Hex(0x7BC96F));
    auto closePrivacy = [self] {
        Click();
        if (self) self->ClosePrivacy();
    };
    about._goScroll_Cn =
        &BuildPrivacyPage(*m.mask, "PrivacyCn", texts.privacyZh, closePrivacy, "PrivacyCloseCn");
    about._goScroll_En =
        &BuildPrivacyPage(*m.mask, "PrivacyEn", texts.privacyEn, closePrivacy, "PrivacyCloseEn");
    return about;
}

}  // namespace ads
