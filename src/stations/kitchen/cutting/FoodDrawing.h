#pragma once
// Small builders for the food drawings of the cutting station: groups (parts the clips move,
// fading as one) and pictures on the food layer, all in the parent's space (world units).
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace stations::cutting {

// An empty part at `at` that fades as one.
engine::GameObject& Group(const std::string& name, engine::GameObject& parent,
                          engine::Vec3 at = {});
// A shape on the food layer at draw order `order`; `corner` is the rounded rectangle's corner
// radius as a fraction of the smaller side.
engine::SpriteRenderer& Box(const std::string& name, engine::GameObject& parent, engine::Vec3 at,
                            engine::Vec2 size, engine::Color color, int order,
                            engine::ShapeKind shape = engine::ShapeKind::RoundedRect,
                            float corner = 0.3f);
// An emoji picture `size` high on the food layer.
engine::SpriteRenderer& Picture(const std::string& name, engine::GameObject& parent,
                                engine::Vec3 at, float size, const std::string& glyph, int order);
// Turns `object` by `degrees` about z.
void Turn(engine::GameObject& object, float degrees);
// The dark line a knife leaves, `length` long, upright or lying, centred on `at`.
engine::SpriteRenderer& CutLine(const std::string& name, engine::GameObject& parent,
                                engine::Vec3 at, float length, bool upright);
// The right (or left) half of an ellipse of `size`, cut along its upright axis, as polygon
// points around the origin for a shape of size (1, 1).
[[nodiscard]] std::vector<engine::Vec2> HalfEllipse(engine::Vec2 size, bool right);

}  // namespace stations::cutting
