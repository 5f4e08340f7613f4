#pragma once
// Drawn arrows for the direction pointer, in the scenes' flat look instead of emoji key caps:
// a two-headed arrow (drag up and down, or turned, left and right), a round arrow (turn
// clockwise) and a one-way arrow pointing right (this way out). Each makes `sprite` one
// polygon filling its size box.
#include "engine/render/SpriteRenderer.h"

namespace presentation::arrows {

enum class Arrow { twoWay, clockwise, right };

inline constexpr engine::Color kArrowColor = engine::Color::Hex(0xFF8A3D);

void DrawArrow(engine::SpriteRenderer& sprite, Arrow arrow);

}  // namespace presentation::arrows
