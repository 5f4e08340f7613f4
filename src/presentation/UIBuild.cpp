/*
 * Creates the objects of the interface and fills in their components. MakeWidget is the base:
 * pictures, glyphs and labels add one component to it, and buttons and toggles are put together
 * from those. Children drawn over a plate do not take presses, so a press anywhere on the plate
 * reaches the Button or Toggle on it. The returned references point to objects created in the
 * engine's world.
 */
#include "presentation/UIBuild.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "presentation/LanguageLocalization.h"

namespace presentation::ui {

namespace {

constexpr engine::Color kOffColor = engine::Color::Hex(0xC9C1B6);
constexpr engine::Color kOnColor = engine::Color::Hex(0x7BC96F);

// Each side is raised on its own, so {160, 80} becomes {160, 120}; larger sides stay as they are.
engine::Vec2 TouchSize(engine::Vec2 size) {
    return {std::max(size.x, kMinTouchPixels), std::max(size.y, kMinTouchPixels)};
}

}  // namespace

engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder,
                               engine::GameObject* parent) {
    auto& object = engine::Engine::Get().world().CreateObject(name, parent);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

engine::GameObject& MakeWidget(const std::string& name, engine::GameObject& parent,
                               engine::Vec2 sizePixels, engine::Vec2 positionPixels) {
    auto& object = engine::Engine::Get().world().CreateObject(name, &parent);
    object.AddComponent<engine::Widget>().sizePixels = sizePixels;
    object.transform().localPosition = {positionPixels, 0};
    return object;
}

engine::Image& MakeImage(const std::string& name, engine::GameObject& parent,
                         engine::Vec2 sizePixels, engine::Vec2 positionPixels, engine::Color color,
                         engine::ShapeKind shape, float cornerRadius) {
    auto& image =
        MakeWidget(name, parent, sizePixels, positionPixels).AddComponent<engine::Image>();
    image.color = color;
    image.shape = shape;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Image& MakeGlyph(const std::string& name, engine::GameObject& parent,
                         engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                         const std::string& glyph) {
    auto& object = MakeWidget(name, parent, sizePixels, positionPixels);
    // MakeWidget has just added the Widget, so the pointer needs no check.
    object.GetComponent<engine::Widget>()->raycastTarget = false;
    auto& image = object.AddComponent<engine::Image>();
    image.glyph = glyph;
    return image;
}

engine::Text& MakeLabel(const std::string& name, engine::GameObject& parent,
                        engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                        const std::string& text, float fontPixels, engine::Color color) {
    auto& object = MakeWidget(name, parent, sizePixels, positionPixels);
    object.GetComponent<engine::Widget>()->raycastTarget = false;
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontPixels = fontPixels;
    label.color = color;
    return label;
}

engine::Button& MakeButton(const std::string& name, engine::GameObject& parent,
                           engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                           const std::string& glyph, const std::string& labelKey,
                           std::function<void()> onClick, engine::Color color) {
    const engine::Vec2 size = TouchSize(sizePixels);
    auto& plate = MakeImage(name, parent, size, positionPixels, color);
    auto& object = plate.gameObject();
    auto& button = object.AddComponent<engine::Button>();
    // An empty function is not registered; a caller may pass {} and add its listener later.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    const bool labelled = !labelKey.empty();
    // With a label the icon shrinks and moves up to make room. A 320 x 150 button gets an icon of
    // 150 * 0.55 = 82.5 raised by 18; without a label, a 160 x 160 one gets a centred icon of 120.
    const float glyphSide = std::min(size.x, size.y) * (labelled ? 0.55f : 0.75f);
    if (!glyph.empty())
        MakeGlyph("Icon", object, {glyphSide, glyphSide}, {0, labelled ? size.y * 0.12f : 0},
                  glyph);
    if (labelled) {
        // For a height of 150 the label is 45 high and centred at -48, so it ends at -70.5, inside
        // the plate's edge at -75. The font would be 30 and is raised to 36.
        MakeLabel(labelKey, object, {size.x, size.y * 0.3f}, {0, -size.y * 0.32f},
                  LanguageLocalization::Text(labelKey), std::max(36.0f, size.y * 0.2f));
    }
    return button;
}

engine::Toggle& MakeToggle(const std::string& name, engine::GameObject& parent,
                           engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                           const std::string& onGlyph, const std::string& offGlyph,
                           const std::string& labelKey) {
    const engine::Vec2 size = TouchSize(sizePixels);
    auto& plate = MakeImage(name, parent, size, positionPixels, kOffColor);
    auto& object = plate.gameObject();
    const float side = std::min(size.x, size.y) * 0.7f;
    // Made before "On" so that the coloured plate, which has the full size of the toggle, lies
    // over it.
    MakeGlyph("Off", object, {side, side}, {}, offGlyph);
    auto& on = MakeImage("On", object, size, {}, kOnColor);
    on.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
    // A child of the "On" plate, so the checkmark shows and hides plate and glyph together.
    MakeGlyph("Icon", on.gameObject(), {side, side}, {}, onGlyph);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.checkmark = &on.gameObject();
    if (!labelKey.empty()) {
        // The label hangs on `parent`, not on the toggle, so its position is counted from the
        // parent's centre, and hiding or moving the toggle alone leaves it behind. For a 180 high
        // toggle at y 250 it is centred at 250 - 90 - 45 = 115; being 70 high, it starts 10 below
        // the plate.
        MakeLabel(labelKey, parent, {size.x + 160, 70},
                  positionPixels + engine::Vec2{0, -size.y * 0.5f - 45},
                  LanguageLocalization::Text(labelKey), 44);
    }
    return toggle;
}

}  // namespace presentation::ui
