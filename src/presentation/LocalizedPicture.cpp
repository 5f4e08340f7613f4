/*
 * Puts localised words on an object and works out how large they are when drawn. An interface text
 * is preferred over a sprite, and with natural size the estimate from NaturalSizePixels sets the
 * widget or sprite size.
 */
#include "presentation/LocalizedPicture.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace presentation {

namespace {

constexpr float kPictureFontPixels = 72.0f;
constexpr float kPaddingPixels = 24.0f;
constexpr float kPixelsPerWorldUnit = 100.0f;

// Width of a line in font heights: Chinese characters are square, Latin ones about half.
float LineEms(const std::string& line) {
    // Counts UTF-8 bytes: continuation bytes (0x80 to 0xBF) add nothing, so each character counts
    // once. "暂停" gives 2.0 and "OK" gives 1.1.
    float ems = 0;
    for (unsigned char c : line) {
        if (c < 0x80)
            ems += 0.55f;
        else if (c >= 0xC0)
            ems += 1.0f;  // the lead byte of a wide character
    }
    return ems;
}

}  // namespace

engine::Vec2 LocalizedPicture::NaturalSizePixels() const {
    float widest = 0;
    int lines = 1;
    std::size_t start = 0;
    while (true) {
        const std::size_t lf = text.find('\n', start);
        // On the last line lf is npos, and substr cuts the oversized length at the end of the
        // text.
        widest = std::max(widest, LineEms(text.substr(start, lf - start)));
        if (lf == std::string::npos) break;
        ++lines;
        start = lf + 1;
    }
    // "暂停" is 2 * 72 + 48 = 192 wide and 72 * 1.25 + 48 = 138 high; an empty text still takes one
    // line's height.
    return {widest * kPictureFontPixels + 2 * kPaddingPixels,
            static_cast<float>(lines) * kPictureFontPixels * 1.25f + 2 * kPaddingPixels};
}

bool ApplyPicture(engine::GameObject& object, const LocalizedPicture& picture, bool naturalSize) {
    if (auto* text = object.GetComponent<engine::Text>()) {
        text->text = picture.text;
        if (naturalSize) {
            text->fontPixels = kPictureFontPixels;
            if (auto* widget = object.GetComponent<engine::Widget>())
                widget->sizePixels = picture.NaturalSizePixels();
        }
        return true;
    }
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
        sprite->SetText(picture.text);
        if (naturalSize) {
            // Sprites are measured in world units, so 192 by 138 pixels become 1.92 by 1.38, with
            // letters 0.72 high.
            sprite->size = picture.NaturalSizePixels() / kPixelsPerWorldUnit;
            sprite->textHeight = kPictureFontPixels / kPixelsPerWorldUnit;
        }
        return true;
    }
    return false;
}

bool SetObjectText(engine::GameObject& object, const std::string& text) {
    if (auto* widgetText = object.GetComponent<engine::Text>()) {
        widgetText->text = text;
        return true;
    }
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
        sprite->SetText(text);
        return true;
    }
    return false;
}

}  // namespace presentation
