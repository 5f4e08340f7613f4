/*
 * Answers the message that asks to open a package, for the whole run. Awake claims the one
 * instance, listens for the message and builds the hint hidden; each message then goes to
 * MoreOfUsCanvas_OpenApp, which either shows the hint with the package or calls the host at once.
 * The choice rests on a stored preference, so it outlasts the run, while the hint object is built
 * again if the language has changed since.
 */
#include "ads/MoreOfUsCanvas.h"

#include <algorithm>
#include <cctype>

#include "ads/DownTipsForOnce.h"
#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelBuild.h"
#include "core/MessageCenter.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"
#include "save/PreferenceKeys.h"

namespace ads {

namespace {

namespace ui = presentation::ui;
constexpr const char* kMessage = "MoreOfUsCanvas_OpenApp";

}  // namespace

void MoreOfUsCanvas::Awake() {
    // A copy that fails the claim neither listens nor builds, and its subscribed_ stays false, so
    // OnDestroy removes nothing for it.
    if (!ClaimPersistentInstance()) return;
    core::MessageCenter::AddMsgListener(
        kMessage,
        core::MsgHandler::Of(this, "MoreOfUsCanvas_OpenApp", [this](const core::MessageEntity* e) {
            // A message without a string as its first value arrives as an empty package name.
            const std::string* p = e ? e->ValueAt<std::string>(0) : nullptr;
            MoreOfUsCanvas_OpenApp(p ? *p : std::string());
        }));
    subscribed_ = true;
    Build();
}

void MoreOfUsCanvas::OnDestroy() {
    if (subscribed_)
        core::MessageCenter::RemoveMsgListener(
            kMessage, core::MsgHandler::Of(this, "MoreOfUsCanvas_OpenApp", {}));
}

void MoreOfUsCanvas::Build() {
    // Remembered because the hint's text is fixed here, in the language of this moment.
    builtInChinese_ = presentation::LanguageLocalization::IsChinese;
    auto& canvas = ui::MakeCanvas("MoreOfUsCanvasCanvas", kSortingOrder, &gameObject());
    auto& hint = ui::MakeImage("DownTipsForOnce", canvas, kCoverAllPixels, {},
                               engine::Color::Hex(0x000000, 0.3f), engine::ShapeKind::Rect, 0);
    auto& bubble = ui::MakeImage("Bubble", hint.gameObject(), {900, 220}, {0, 120}, ui::kPanelColor,
                                 engine::ShapeKind::RoundedRect, 0.2f);
    ui::MakeLabel("Text", bubble.gameObject(), {860, 180}, {},
                  Lines("点击这里还有更多好玩的", "Tap here for more fun games"), 54);
    auto& finger = ui::MakeGlyph("imageFinger", hint.gameObject(), {200, 200}, {0, -120}, "👇");
    auto& tips = hint.gameObject().AddComponent<DownTipsForOnce>();
    tips._imageFinger = &finger.gameObject();
    _goShowOnce = &hint.gameObject();
    hint.gameObject().SetActive(false);
}

void MoreOfUsCanvas::MoreOfUsCanvas_OpenApp(const std::string& packageName) {
    auto& prefs = engine::Preferences::Get();
    std::string first = prefs.GetString(save::PrefKeys::FirstOpenMore.key,
                                        save::PrefKeys::FirstOpenMore.defaultValue);
    // The comparison ignores case: a stored "yes" counts as "YES".
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    engine::GameObject* hint = _goShowOnce.get();
    if (first == "YES" && hint &&
        builtInChinese_ != presentation::LanguageLocalization::IsChinese) {
        // Made again in the language of the run now (the hint lasts for the run).
        if (engine::GameObject* canvas = gameObject().FindChild("MoreOfUsCanvasCanvas")) {
            // Hidden before Destroy, so that the old hint cannot show beside the new one while its
            // removal is pending.
            canvas->SetActive(false);
            canvas->Destroy();
        }
        Build();
        // Build has replaced the object behind _goShowOnce, so the pointer read earlier must not
        // be used any more.
        hint = _goShowOnce.get();
    }
    if (first == "YES" && hint) {
        engine::LogWarning("MoreOfUsCanvas_OpenApp首次展示");
        // Written before the hint is shown: a second request while it is up takes the direct jump
        // below, which also hides it.
        prefs.SetString(save::PrefKeys::FirstOpenMore.key, "NO");
        auto* tips = hint->GetComponent<DownTipsForOnce>();
        tips->packageName = packageName;
        hint->SetActive(true);
        tips->Init();
        return;
    }
    engine::LogWarning("MoreOfUsCanvas_OpenApp不是首次展示,正式跳转" + packageName);
    presentation::SetShown(_goShowOnce, false);
    HostBridge::Call(HostMethod::kRateUs, {"", packageName});
}

}  // namespace ads
