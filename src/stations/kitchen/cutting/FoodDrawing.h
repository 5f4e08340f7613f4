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
// A piece of a block that may have been cut: a rounded rectangle of `size` whose corners are
// square on the sides that were cut (left, right, top, bottom), drawn at `order`.
struct SquareSides {
    bool left = false, right = false, top = false, bottom = false;
};
void BlockPiece(engine::GameObject& parent, engine::Vec2 size, engine::Color color, int order,
                SquareSides square, float corner = 0.3f);
// The outline of that piece, centred on the origin, corners of `radius`.
[[nodiscard]] std::vector<engine::Vec2> PartlyRoundedRect(engine::Vec2 size, float radius,
                                                          SquareSides square);
// Slanted fat lines across a piece of fish, `count` of them `length` long at the x positions
// `at` + i * `step`, shifted sideways by `shift` (so that the lines of two halves of one block
// meet).
void Stripes(engine::GameObject& piece, int count, float at, float step, float length, float shift,
             engine::Color color);

// The dark line a knife leaves, `length` long, upright or lying, centred on `at`.
engine::SpriteRenderer& CutLine(const std::string& name, engine::GameObject& parent,
                                engine::Vec3 at, float length, bool upright);
// The right (or left) half of an ellipse of `size`, cut along its upright axis, as polygon
// points around the origin for a shape of size (1, 1).
[[nodiscard]] std::vector<engine::Vec2> HalfEllipse(engine::Vec2 size, bool right);
// A pear outline of `size` (narrower at the top): whole, or its right or left half.
enum class PearPart { whole, right, left };
[[nodiscard]] std::vector<engine::Vec2> Pear(engine::Vec2 size, PearPart part);
// One half of a bar cut lengthwise, `length` x `height`, centred on the origin: the cut side
// is straight, the outer side's ends are rounded by a quarter circle of radius `height` where
// asked (the ends of a cucumber).
[[nodiscard]] std::vector<engine::Vec2> HalfBar(float length, float height, bool top,
                                                bool roundLeft, bool roundRight);

}  // namespace stations::cutting
