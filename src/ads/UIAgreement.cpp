/*
 * Asks for consent on the first start and passes straight on afterwards. The answer is one stored
 * preference, which Agree writes and Agreed reads. BuildAgreementScene puts up the camera, a
 * canvas and the UIAgreement component in either case, and adds the visible text and buttons only
 * while there is no consent; with consent, the component's Start moves on to sceneName.
 */
#include "ads/UIAgreement.h"

#include "ads/PanelBuild.h"
#include "ads/ServiceTexts.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/UIBuild.h"
#include "save/DataManager.h"

namespace ads {

namespace {

namespace ui = presentation::ui;
constexpr const char* kYes = "Yes";

}  // namespace

// A key that was never stored reads as "No", and only the exact word "Yes" counts, so in doubt the
// screen is shown.
bool UIAgreement::Agreed(const std::string& keyWord) {
    return engine::Preferences::Get().GetString(keyWord, "No") == kYes;
}

void UIAgreement::Start() {
    // Only the first start shows the screen.
    if (Agreed(keyWord) && !sceneName.empty()) presentation::SceneLoader::ReloadDirect(sceneName);
}

void UIAgreement::Agree() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    // Stored before the scene is left, so that Agreed holds from here on and the next start goes
    // past the screen.
    engine::Preferences::Get().SetString(keyWord, kYes);
    engine::Log("同意用户协议");
    presentation::SceneLoader::Instance().LoadScene(sceneName, true, false);
}

// Nothing is stored on this path, so the next start asks again.
void UIAgreement::DisAgree() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Log("不同意用户协议，退出");
    engine::Engine::Get().Quit();
}

void BuildAgreementScene(const std::string& sceneName) {
    // The first start makes the saves whichever screen comes first.
    (void)save::DataManager::Instance();
    auto& world = engine::Engine::Get().world();
    engine::CreateMainCamera(engine::Color::Hex(0xBFE8FF));
    auto& canvas = ui::MakeCanvas("AgreementCanvas", kPanelOrder);
    auto& agreement = world.CreateObject("UI_Agreement", &canvas).AddComponent<UIAgreement>();
    // Start reads this name to decide whether to move on, so it is set as soon as the component
    // exists.
    agreement.sceneName = sceneName;
    // The component has to exist before this return, because its Start is what leaves the scene;
    // only the plate, which would flash up for a moment, is left out.
    if (UIAgreement::Agreed(agreement.keyWord)) return;

    auto& plate = ui::MakeImage("AgreementPlate", canvas, {1700, 980}, {}, ui::kPanelColor,
                                engine::ShapeKind::RoundedRect, 0.05f);
    ui::MakeGlyph("AgreementPicture", plate.gameObject(), {150, 150}, {-700, 380}, "🍣");
    const ServiceTexts& texts = ServiceTexts::Get();
    auto& text = ui::MakeLabel(
        "AgreementText", plate.gameObject(), {1560, 640}, {0, 90},
        ServiceTexts::Joined(presentation::LanguageLocalization::IsChinese ? texts.agreementZh
                                                                           : texts.agreementEn),
        44);
    text.align = -1;
    engine::Ref<UIAgreement> self(&agreement);
    ui::MakeButton(
        "btnAgree", plate.gameObject(), {460, 200}, {-300, -360}, "✅", "同意",
        [self] {
            if (self) self->Agree();
        },
        engine::Color::Hex(0x7BC96F));
    ui::MakeButton(
        "btnDisAgree", plate.gameObject(), {460, 200}, {300, -360}, "🚪", "不同意",
        [self] {
            if (self) self->DisAgree();
        },
        engine::Color::Hex(0xC9C1B6));
}

}  // namespace ads
