#pragma once
// Small builders of interface widgets shared by the panels: canvases, pictures, labels, big
// buttons and toggles (sizes in logical pixels of the 1920 x 1080 design view; a child's
// finger needs at least 120 pixels). Labels are named after their text key, so that the
// localisation can find them by object name.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace presentation::ui {

inline constexpr float kMinTouchPixels = 120.0f;
inline constexpr engine::Color kPanelColor = engine::Color::Hex(0xFFF1DC);
inline constexpr engine::Color kButtonColor = engine::Color::Hex(0xFF9F43);
inline constexpr engine::Color kLabelColor = engine::Color::Hex(0x5A2E0C);
inline constexpr engine::Color kMaskColor = engine::Color::Hex(0x000000, 0.45f);

// A root canvas (no parent) or a canvas under `parent`.
engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder,
                               engine::GameObject* parent = nullptr);
// A plain widget under `parent` at `positionPixels` from the parent's centre.
engine::GameObject& MakeWidget(const std::string& name, engine::GameObject& parent,
                               engine::Vec2 sizePixels, engine::Vec2 positionPixels = {});
// A filled shape.
engine::Image& MakeImage(const std::string& name, engine::GameObject& parent,
                         engine::Vec2 sizePixels, engine::Vec2 positionPixels, engine::Color color,
                         engine::ShapeKind shape = engine::ShapeKind::RoundedRect,
                         float cornerRadius = 0.25f);
// An emoji picture; it does not take presses.
engine::Image& MakeGlyph(const std::string& name, engine::GameObject& parent,
                         engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                         const std::string& glyph);
// A text that does not take presses.
engine::Text& MakeLabel(const std::string& name, engine::GameObject& parent,
                        engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                        const std::string& text, float fontPixels,
                        engine::Color color = kLabelColor);
// A big rounded button with an emoji and, below it, the text of `labelKey` in the current
// language (the label object is named `labelKey`). `sizePixels` is raised to kMinTouchPixels.
engine::Button& MakeButton(const std::string& name, engine::GameObject& parent,
                           engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                           const std::string& glyph, const std::string& labelKey,
                           std::function<void()> onClick, engine::Color color = kButtonColor);
// A big toggle: `offGlyph` on a grey plate, covered while on by `onGlyph` on a coloured one
// (the checkmark), with the label of `labelKey` beside it.
engine::Toggle& MakeToggle(const std::string& name, engine::GameObject& parent,
                           engine::Vec2 sizePixels, engine::Vec2 positionPixels,
                           const std::string& onGlyph, const std::string& offGlyph,
                           const std::string& labelKey);

}  // namespace presentation::ui
