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
engine::SpriteRenderer& Label(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                              engine::Vec2 box, const std::string& text, float textHeight,
                              engine::Color color, int layer, int order = 0);
// A rounded plate with an emoji and an optional caption below it; its tap area covers the
// plate (raised to kMinTouchUnits).
WorldButton& Button(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                    engine::Vec2 size, engine::Color color, const std::string& glyph,
                    const std::string& caption, int layer, std::function<void()> onClick);

}  // namespace presentation::sprites
