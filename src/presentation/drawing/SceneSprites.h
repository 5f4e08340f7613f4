#pragma once
// Small builders of the restaurant's scene pictures (world units): shapes, emoji glyphs,
// texts, and pressable pictures with a tap area of at least one world unit.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/WorldButton.h"

namespace presentation::sprites {

inline constexpr float kMinTouchUnits = 1.2f;

// An empty object at `at` (local to `parent`, which may be null).
engine::GameObject& Object(const std::string& name, engine::GameObject* parent,
                           engine::Vec3 at = {});
engine::SpriteRenderer& Shape(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                              engine::Vec2 size, engine::Color color, int layer,
                              engine::ShapeKind shape = engine::ShapeKind::RoundedRect,
                              int order = 0);
engine::SpriteRenderer& Glyph(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                              float size, const std::string& glyph, int layer, int order = 0);
// A text label: its object, the box its text is fitted in, and how it is drawn. Called with
// designated initialisers, so that the layer and the draw order cannot be swapped unseen:
//   sp::Label({.name = "Sign", .parent = &room, .text = "寿司", .textHeight = 0.8f, .layer = 3});
struct LabelDef {
    std::string name;
    engine::GameObject* parent = nullptr;
    engine::Vec3 at{};
    engine::Vec2 box{1, 1};  // world units
    std::string text;
    float textHeight = 0.5f;  // world units
    engine::Color color{};
    int layer = 0;
    int order = 0;
};
engine::SpriteRenderer& Label(const LabelDef& label);
// A rounded plate with an emoji and an optional caption below it; its tap area covers the
// plate (raised to kMinTouchUnits).
WorldButton& Button(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                    engine::Vec2 size, engine::Color color, const std::string& glyph,
                    const std::string& caption, int layer, std::function<void()> onClick);

}  // namespace presentation::sprites
