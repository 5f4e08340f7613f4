/*
 * Shows the words of a spoken voice on a strip near the top of the screen. Say looks up the words,
 * sets the remaining time, has Layout wrap and size them and then shows the strip; Update counts
 * the time down and ends in Hide. Wrapping is done in steps: Pieces cuts the text into
 * unsplittable parts, Lines fills lines with them, and WrapCaption picks the font size and evens
 * out the lines. One object, found through instance_, serves all scenes.
 */
#include "presentation/VoiceCaption.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"
#include "save/PreferenceKeys.h"

namespace presentation {

namespace {

// Soft: a warm cream over the scene, mostly opaque so the words read on any background.
constexpr engine::Color kStripColor = engine::Color::Hex(0xFFF6E4, 0.88f);
constexpr engine::Color kEdgeColor = engine::Color::Hex(0xE9A55B, 0.9f);
constexpr engine::Color kWordsColor = engine::Color::Hex(0x4A2508);
constexpr float kPaddingPixels = 22;
constexpr float kLineGap = 1.18f;  // line height over font size

// Instance and exists treat an object waiting for its destruction as gone, so a new one can take
// its place.
engine::ObjectHandle instance_;

// The length in bytes of the UTF-8 character starting at `c`.
std::size_t CharLength(unsigned char c) {
    // The leading bits of the first byte give the length: 0xE5, which starts "声", shifted right by
    // 4 is 0xE, hence 3 bytes.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    // A stray or invalid byte counts as one character, so the scan still moves forward.
    return 1;
}

// A piece that is never split: an English word with the space before it, or one Chinese
// character with any closing punctuation after it (a line never starts with "，").
struct Piece {
    std::string text;
    float widthEm = 0;   // in font sizes
    bool space = false;  // starts with a space, dropped at the start of a line
};

// Expects one whole character. ASCII marks are not listed, because they join the word before them
// in Pieces.
bool IsClosing(const std::string& ch) {
    static const char* const kClosing[] = {"，", "。", "！", "？", "、", "）", "；", "："};
    return std::any_of(std::begin(kClosing), std::end(kClosing),
                       [&](const char* c) { return ch == c; });
}

// Widths are estimates: 0.55 for a one-byte character, 1 for a longer one and 0.3 for a leading
// space. "Hi, 小猫。" gives "Hi," (1.65), " 小" (1.3) and "猫。" (2).
std::vector<Piece> Pieces(const std::string& text) {
    std::vector<Piece> out;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < text.size();) {
        // Clipped to the bytes left, in case the text ends inside a character.
        const std::size_t n =
            std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string ch = text.substr(i, n);
        i += n;
        // A run of spaces and line breaks becomes one space before the next piece, so breaks in
        // the source text are not kept. Leading and trailing ones vanish.
        if (ch == " " || ch == "\n") {
            pendingSpace = true;
            continue;
        }
        const bool ascii = n == 1;
        const bool joinWord = ascii && !out.empty() && !pendingSpace && out.back().widthEm > 0 &&
                              static_cast<unsigned char>(out.back().text.back()) < 0x80;
        // A closing mark joins the previous piece even after a space, and that space is dropped.
        if (joinWord || (IsClosing(ch) && !out.empty())) {
            out.back().text += ch;
            out.back().widthEm += ascii ? 0.55f : 1.0f;
        } else {
            Piece piece;
            piece.space = pendingSpace && !out.empty();
            piece.text = (piece.space ? " " : "") + ch;
            piece.widthEm = (ascii ? 0.55f : 1.0f) + (piece.space ? 0.3f : 0.0f);
            out.push_back(std::move(piece));
        }
        pendingSpace = false;
    }
    return out;
}

// Fills each line until the next piece no longer fits. At 2 em, "Hi" (1.1) and " cat" (1.95) make
// two lines, the second without its space and 1.65 wide. No pieces give no lines.
std::vector<std::string> Lines(const std::vector<Piece>& pieces, float widthEm) {
    std::vector<std::string> lines;
    std::string line;
    float used = 0;
    for (const Piece& piece : pieces) {
        const bool lineEmpty = line.empty();
        const float width = piece.widthEm - (lineEmpty && piece.space ? 0.3f : 0.0f);
        // An empty line takes its first piece whatever the width, so a piece that is too wide gets
        // a line to itself instead of stalling the loop.
        if (!lineEmpty && used + width > widthEm) {
            lines.push_back(line);
            line.clear();
            used = 0;
        }
        const std::string text = line.empty() && piece.space ? piece.text.substr(1) : piece.text;
        line += text;
        // Equal sizes mean that the line held nothing before this piece, so its space was cut and
        // must not be counted.
        used += line.size() == text.size() && piece.space ? piece.widthEm - 0.3f : piece.widthEm;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// `fontPixels` goes in as the preferred size, above zero, and comes out as the size used; the
// caller must draw with that one.
std::string WrapCaption(const std::string& text, float widthPixels, float& fontPixels,
                        float minFontPixels, int maxLines) {
    const std::vector<Piece> pieces = Pieces(text);
    std::vector<std::string> lines;
    // Shrinks the font by a tenth until the lines fit. With a minimum of 40, a size of 50 goes to
    // 45, 40.5 and 40. At the minimum the loop ends even if there are more than maxLines lines.
    for (;;) {
        lines = Lines(pieces, widthPixels / fontPixels);
        if (static_cast<int>(lines.size()) <= maxLines || fontPixels <= minFontPixels) break;
        fontPixels = std::max(minFontPixels, fontPixels * 0.9f);
    }
    // Lines of about equal length read better than a full line and a stray word: the
    // narrowest width that still gives as many lines.
    if (lines.size() > 1) {
        float totalEm = 0;
        for (const Piece& piece : pieces) totalEm += piece.widthEm;
        const float widest = widthPixels / fontPixels;
        // Starts from the average line width and widens by 4 percent: 20 em on two lines tries 10,
        // then 10.4. If no width below the widest gives the same count, the lines found above
        // stay.
        for (float width = totalEm / static_cast<float>(lines.size()); width < widest;
             width *= 1.04f) {
            std::vector<std::string> balanced = Lines(pieces, width);
            if (balanced.size() == lines.size()) {
                lines = std::move(balanced);
                break;
            }
        }
    }
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

VoiceCaption& VoiceCaption::Instance() {
    if (engine::GameObject* object = instance_.get(); object && !object->destroyPending())
        if (auto* caption = object->GetComponent<VoiceCaption>()) return *caption;
    auto& object = engine::Engine::Get().world().CreateObject("VoiceCaption");
    // Kept so that a scene change does not take the captions object with it.
    object.KeepAcrossScenes();
    instance_ = &object;
    auto& caption = object.AddComponent<VoiceCaption>();
    caption.Build();
    return caption;
}

bool VoiceCaption::exists() {
    const engine::GameObject* object = instance_.get();
    return object && !object->destroyPending();
}

bool VoiceCaption::Enabled() {
    // A value below zero stands for no choice yet; then captions show when the language is not
    // Chinese or the voice volume is zero.
    const int choice = save::GetPref(save::PrefKeys::Captions);
    if (choice >= 0) return choice > 0;
    return !LanguageLocalization::IsChinese || save::GetPref(save::PrefKeys::VoiceVolume) <= 0;
}

void VoiceCaption::SetEnabled(bool on) {
    save::SetPref(save::PrefKeys::Captions, on ? 1 : 0);
    // exists() is asked first because Instance() would build the captions merely to hide them.
    if (!on && exists()) Instance().Hide();
}

void VoiceCaption::Build() {
    auto& canvas = ui::MakeCanvas("VoiceCaptionCanvas", kSortingOrder, &gameObject());
    auto& edge = ui::MakeImage("CaptionStrip", canvas, {kMaxWidthPixels, 120}, {}, kEdgeColor,
                               engine::ShapeKind::RoundedRect, 0.3f);
    // Presses on the strip pass through to what lies below it.
    edge.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    edge.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
    auto& plate = ui::MakeImage("Plate", edge.gameObject(), {kMaxWidthPixels - 8, 112}, {},
                                kStripColor, engine::ShapeKind::RoundedRect, 0.3f);
    plate.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
    plate_ = &plate.gameObject();
    label_ = &ui::MakeLabel("CaptionWords", plate.gameObject(), {kMaxWidthPixels - 40, 100}, {}, "",
                            kFontPixels, kWordsColor)
                  .gameObject();
    // The plate and the words are children of the edge, so switching this one object shows or
    // hides the whole strip. Say runs Layout before showing it, which replaces the sizes given
    // here.
    strip_ = &edge.gameObject();
    edge.gameObject().SetActive(false);
}

// Wraps text_ for the current view size. A view 1920 wide leaves 1260 between the side margins,
// and kMaxWidthPixels may limit the strip further.
void VoiceCaption::Layout() {
    engine::GameObject* strip = strip_.get();
    engine::GameObject* label = label_.get();
    if (!strip || !label) return;
    const engine::Vec2 view = engine::View::sizePixels();
    // Clear of the pause button (top left) and the coin counter or timer (top right).
    const float width = std::min(kMaxWidthPixels, view.x - 2 * 330.0f);
    float font = kFontPixels;
    const std::string words =
        WrapCaption(text_, width - 2 * kPaddingPixels, font, kMinFontPixels, 2);
    fontPixels_ = font;
    const auto lines = static_cast<float>(std::count(words.begin(), words.end(), '\n') + 1);
    // Two lines at font size 40 give 94.4 for the text plus 30.8 of padding, 125.2 in all.
    const float height = lines * font * kLineGap + 2 * kPaddingPixels * 0.7f;
    // Positions count from the centre of the view, so half the height is taken off to hold the
    // upper edge in place while the strip grows downwards.
    const engine::Vec2 at{0, view.y / 2 - kTopMarginPixels - height / 2};
    auto place = [](engine::GameObject& object, engine::Vec2 size, engine::Vec2 position) {
        if (auto* widget = object.GetComponent<engine::Widget>()) {
            widget->sizePixels = size;
            widget->SetAnchoredPosition(position);
        }
    };
    place(*strip, {width, height}, at);
    if (engine::GameObject* plate = plate_.get()) place(*plate, {width - 8, height - 8}, {});
    place(*label, {width - 2 * kPaddingPixels, height - 8}, {});
    if (auto* text = label->GetComponent<engine::Text>()) {
        text->text = words;
        text->fontPixels = font;
    }
}

// Does not ask Enabled(); that is left to the caller. A new call replaces the words and the time
// of the one before.
void VoiceCaption::Say(const std::string& voiceName, float seconds) {
    const auto caption = LanguageLocalization::GetCaption(voiceName);
    if (!caption) {
        // A voice without a caption clears the previous words, which would otherwise stand under
        // the wrong voice.
        Hide();
        return;
    }
    text_ = *caption;
    // A negative length counts as zero, so the words stay for at least kLingerSeconds.
    secondsLeft_ = std::max(0.0f, seconds) + kLingerSeconds;
    Layout();
    if (engine::GameObject* strip = strip_.get()) strip->SetActive(true);
}

void VoiceCaption::Hide() {
    secondsLeft_ = 0;
    text_.clear();
    if (engine::GameObject* strip = strip_.get()) strip->SetActive(false);
}

bool VoiceCaption::shown() const {
    const engine::GameObject* strip = strip_.get();
    return strip && strip->activeSelf();
}

void VoiceCaption::Update() {
    if (!shown()) return;
    // Unscaled time keeps the countdown running when the game's time is slowed or stopped.
    secondsLeft_ -= engine::Engine::Get().clock().unscaledDeltaTime();
    if (secondsLeft_ <= 0) Hide();
}

}  // namespace presentation
