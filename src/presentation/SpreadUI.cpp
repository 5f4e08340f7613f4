/*
 * Builds a settings button and its sliding panel on one canvas and wires them to the sound
 * channels, the captions setting and the language chooser. BuildSpreadUI creates the objects and
 * the listeners; the gear opens the panel through Show, the close button shuts it through Close,
 * and a change of a toggle ends in the matching OnClick method. The toggles mirror state held
 * elsewhere, so Start and OnClickVoice write them without notifying, which keeps the listeners
 * from running. The panel is passed in as an argument, while the mask is reached through _goMask.
 */
#include "presentation/SpreadUI.h"

#include "core/WaitToDoSomething.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"
#include "presentation/UILanguageManager.h"
#include "presentation/VoiceCaption.h"

namespace presentation {

namespace {
constexpr int kSpreadCanvasOrder = 500;
}

void SpreadUI::Show(engine::GameObject& obj) {
    AudioManager::Instance().PlayEffect("按钮");
    obj.SetActive(true);
    // The slide starts from where the panel stands, which is kHiddenY after the build or a
    // finished Close. OutBack runs a little past 0 and settles back.
    engine::Tween::MoveLocalY(obj, 0, kSlideSeconds).SetEase(engine::Ease::OutBack);
    if (engine::GameObject* mask = _goMask.get()) mask->SetActive(true);
}

void SpreadUI::Close(engine::GameObject& obj) {
    AudioManager::Instance().PlayEffect("按钮");
    engine::Tween::MoveLocalY(obj, kHiddenY, kSlideSeconds);
    engine::ObjectHandle panel(&obj);
    engine::ObjectHandle mask = _goMask;
    // The wait equals the slide time, so the panel stays visible while it moves and the mask
    // covers the scene until then. The callback holds handles instead of `obj` or `this`, because
    // the scene may be gone half a second later; an object that no longer exists is skipped.
    core::WaitToDoSomething::Instance().DoThis(kSlideSeconds, [panel, mask] {
        if (engine::GameObject* p = panel.get()) p->SetActive(false);
        if (engine::GameObject* m = mask.get()) m->SetActive(false);
    });
}

void SpreadUI::OnClickBGM() {
    AudioManager::Instance().OnClickBGM();
    AudioManager::Instance().PlayEffect("按钮");
}

void SpreadUI::OnClickEffect() {
    // The switch comes before the click sound, so the sound is requested under the channel's new
    // state.
    AudioManager::Instance().OnClickEffect();
    AudioManager::Instance().PlayEffect("按钮");
}

void SpreadUI::OnClickVoice() {
    AudioManager::Instance().OnClickVoice();
    AudioManager::Instance().PlayEffect("按钮");
    // Until a parent chooses, captions follow the voices: muted voices bring them on.
    if (engine::Toggle* t = togCaption.get()) t->SetIsOnWithoutNotify(VoiceCaption::Enabled());
}

void SpreadUI::OnClickCaption(bool on) {
    VoiceCaption::SetEnabled(on);
    AudioManager::Instance().PlayEffect("按钮");
}

void SpreadUI::Start() {
    AudioManager& audio = AudioManager::Instance();
    // A toggle is touched here just when its channel is muted, so this relies on toggles starting
    // switched on.
    if (engine::Toggle* t = togBGM.get(); t && audio.IsMuteBGM()) t->SetIsOnWithoutNotify(false);
    if (engine::Toggle* t = togEffect.get(); t && audio.IsMuteEffect())
        t->SetIsOnWithoutNotify(false);
    if (engine::Toggle* t = togVoice.get(); t && audio.IsMuteVoice())
        t->SetIsOnWithoutNotify(false);
    if (engine::Toggle* t = togCaption.get()) t->SetIsOnWithoutNotify(VoiceCaption::Enabled());
}

SpreadUI& BuildSpreadUI(engine::Vec2 buttonPixels) {
    auto& canvas = ui::MakeCanvas("SpreadUICanvas", kSpreadCanvasOrder);
    auto& spread = canvas.AddComponent<SpreadUI>();
    engine::Ref<SpreadUI> self(&spread);
    // Made first so that the open panel's mask lies over it.
    auto& settings =
        ui::MakeButton("SettingsButton", canvas, {160, 160}, buttonPixels, "⚙", "", {});

    // The mask covers the scene behind the open panel and takes its presses.
    auto& mask =
        ui::MakeImage("Mask", canvas, {engine::View::kLongPixels, engine::View::kLongPixels}, {},
                      ui::kMaskColor, engine::ShapeKind::Rect, 0);
    mask.gameObject().SetActive(false);
    spread._goMask = &mask.gameObject();

    // The sound toggles above, the language choice below: the one panel a parent looks in.
    auto& panel = ui::MakeImage("SpreadPanel", canvas, {900, 1000}, {0, SpreadUI::kHiddenY},
                                ui::kPanelColor, engine::ShapeKind::RoundedRect, 0.12f);
    engine::GameObject& panelObject = panel.gameObject();
    engine::ObjectHandle panelHandle(&panelObject);
    ui::MakeLabel("声音设置", panelObject, {700, 90}, {0, 420},
                  LanguageLocalization::Text("声音设置"), 64);

    // The four centres lie 220 apart, so the 180 wide plates leave gaps of 40 and reach from -420
    // to 420 on the 900 wide panel.
    auto& bgm = ui::MakeToggle("togBGM", panelObject, {180, 180}, {-330, 250}, "🎵", "🔇", "音乐");
    auto& effect =
        ui::MakeToggle("togEffect", panelObject, {180, 180}, {-110, 250}, "🔔", "🔕", "音效");
    auto& voice =
        ui::MakeToggle("togVoice", panelObject, {180, 180}, {110, 250}, "🗣", "🤐", "语音");
    auto& caption =
        ui::MakeToggle("togCaption", panelObject, {180, 180}, {330, 250}, "💬", "🚫", "字幕");
    ui::MakeLabel("语言", panelObject, {700, 80}, {0, 10}, LanguageLocalization::Text("语言"), 56);
    BuildLanguageChooser(panelObject, {0, -130});
    spread.togBGM = &bgm;
    spread.togEffect = &effect;
    spread.togVoice = &voice;
    spread.togCaption = &caption;
    bgm.onValueChanged.AddListener([self](bool) {
        if (self) self->OnClickBGM();
    });
    effect.onValueChanged.AddListener([self](bool) {
        if (self) self->OnClickEffect();
    });
    voice.onValueChanged.AddListener([self](bool) {
        if (self) self->OnClickVoice();
    });
    caption.onValueChanged.AddListener([self](bool on) {
        if (self) self->OnClickCaption(on);
    });

    // The button's upper edge at -405 + 75 = -330 stays clear of the language labels, whose lower
    // edge lies at -130 - 80 - 45 - 35 = -290.
    ui::MakeButton("CloseButton", panelObject, {320, 150}, {0, -405}, "✖", "关闭",
                   [self, panelHandle] {
                       if (self && panelHandle) self->Close(*panelHandle.get());
                   });
    settings.onClick.AddListener([self, panelHandle] {
        if (self && panelHandle) self->Show(*panelHandle.get());
    });
    panelObject.SetActive(false);
    return spread;
}

}  // namespace presentation
