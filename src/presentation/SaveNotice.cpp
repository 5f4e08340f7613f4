/*
 * Polls the save service, the preference store and the durable storage in Update and puts up a
 * bilingual panel the first time one of them reports a failure. Create builds the panel once,
 * hidden, under an object that outlives scene changes. Show fills in the texts, sets the countdown
 * and activates the panel; Update then runs the countdown, fades the panel and hides it. Other
 * code may call Show with a key of its own, which leaves the once-only latch of the save failure
 * untouched.
 */
#include "presentation/SaveNotice.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/DurableStorage.h"
#include "engine/io/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/TextTable.h"
#include "presentation/UIBuild.h"
#include "save/DataManager.h"

namespace presentation {

namespace {

constexpr engine::Color kPlateColor = engine::Color::Hex(0xFFF6D8);
constexpr engine::Color kEdgeColor = engine::Color::Hex(0xE07A1F);
constexpr engine::Color kTitleColor = engine::Color::Hex(0xB03A00);
// Clear of the gear button and the coin counter at the top right.
constexpr engine::Vec2 kPanelSize{1220, 440};
constexpr engine::Vec2 kPanelPosition{0, 290};

// The text of `key` in one language table, with "\n" as a line break.
std::string TableText(bool inChinese, const std::string& key) {
    // Both tables are read on the first call and kept for the rest of the process, whatever
    // language the game runs in.
    static const TextTable chinese = LoadTextTable(LanguageLocalization::kChineseTable);
    static const TextTable english = LoadTextTable(LanguageLocalization::kEnglishTable);
    const TextTable& texts = inChinese ? chinese : english;
    const auto it = texts.find(key);
    if (it == texts.end()) {
        // A missing key is shown as its own name, so the panel is never blank for want of a text.
        engine::LogWarning("提示文字缺失: " + key);
        return key;
    }
    std::string out;
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        // The table holds a backslash and an "n" as two characters: a four-character a\nb comes
        // out as three, with a real line break. A lone backslash at the end does not match and is
        // copied as it is.
        if (it->second.compare(i, 2, "\\n") == 0) {
            out += '\n';
            ++i;
        } else {
            out += it->second[i];
        }
    }
    return out;
}

void SetText(const engine::ObjectHandle& handle, const std::string& text) {
    if (engine::GameObject* object = handle.get())
        if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
}

}  // namespace

SaveNotice& SaveNotice::Create() {
    auto& object = engine::Engine::Get().world().CreateObject("SaveNotice");
    object.KeepAcrossScenes();
    auto& notice = object.AddComponent<SaveNotice>();
    notice.Build();
    return notice;
}

void SaveNotice::Build() {
    auto& canvas = ui::MakeCanvas("SaveNoticeCanvas", kSortingOrder, &gameObject());
    // 16 px larger than the plate both ways, so 8 px of the edge colour show on each side.
    auto& edge = ui::MakeImage("SaveNoticePanel", canvas, kPanelSize + engine::Vec2{16, 16},
                               kPanelPosition, kEdgeColor, engine::ShapeKind::RoundedRect, 0.1f);
    edge.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    auto& plate = ui::MakeImage("Plate", edge.gameObject(), kPanelSize, {}, kPlateColor,
                                engine::ShapeKind::RoundedRect, 0.1f);
    ui::MakeGlyph("Glyph", plate.gameObject(), {110, 110}, {-520, 135}, "💾");
    title_ =
        &ui::MakeLabel("Title", plate.gameObject(), {1000, 110}, {40, 140}, "", 46, kTitleColor)
             .gameObject();
    body_ = &ui::MakeLabel("Body", plate.gameObject(), {1180, 260}, {0, -70}, "", 30).gameObject();
    panel_ = &edge.gameObject();
    edge.gameObject().SetActive(false);
}

// A call while the panel is up replaces its texts and starts the countdown afresh.
void SaveNotice::Show(const std::string& key, float seconds) {
    // Both languages at once: whoever reads it, a parent understands it.
    SetText(title_, TableText(true, key) + "\n" + TableText(false, key));
    SetText(body_, TableText(true, key + "说明") + "\n" + TableText(false, key + "说明"));
    secondsLeft_ = seconds;
    if (engine::GameObject* panel = panel_.get()) {
        // The last fade left the alpha at 0; without this a second notice would be active but
        // invisible.
        panel->GetComponent<engine::CanvasGroup>()->alpha = 1;
        panel->SetActive(true);
    }
    engine::Log("提示: " + TableText(true, key));
}

bool SaveNotice::shown() const {
    const engine::GameObject* panel = panel_.get();
    return panel && panel->activeSelf();
}

void SaveNotice::Update() {
    if (!announced_) {
        const bool saveFailed =
            (save::DataManager::exists() && save::DataManager::Instance().saveFailed()) ||
            engine::Preferences::Get().writeFailed() || engine::DurableStorage::failed();
        if (saveFailed) {
            // Latched before showing: a failure flag that stays raised would otherwise restart the
            // countdown on every update, and the panel would never go.
            announced_ = true;
            Show("进度无法保存");
        }
    }
    if (!shown()) return;
    secondsLeft_ -= engine::Engine::Get().clock().unscaledDeltaTime();
    engine::GameObject* panel = panel_.get();
    // Full until the last half second, then linear: 0.25 s left gives 0.25 / 0.5 = 0.5. The clamp
    // holds longer times at 1 and an overrun at 0.
    panel->GetComponent<engine::CanvasGroup>()->alpha =
        std::clamp(secondsLeft_ / kFadeSeconds, 0.0f, 1.0f);
    if (secondsLeft_ <= 0) panel->SetActive(false);
}

}  // namespace presentation
