#pragma once
// Builders of the sprites that make up the title scene's figures and scenery. Every sprite gets
// a PartDrawOrder, so a figure's draw order moves all of its parts.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"

namespace presentation::parts {

// Sorting layers of the title scene: the shop and the street below every figure.
inline constexpr int kSceneryLayer = 0;
inline constexpr int kFigureLayer = 1;

// Where a sprite goes: parent, name, local position (z stacks the parts of one figure: larger
// z is drawn further back) and sorting layer and order.
struct Place {
    engine::GameObject& parent;
    std::string name;
    engine::Vec3 localPosition{};
    int layer = kFigureLayer;
    int order = 0;
};

// An empty part other parts hang from (a hip, so that a leg swings about it).
engine::GameObject& Pivot(engine::GameObject& parent, const std::string& name,
                          engine::Vec3 localPosition);
engine::SpriteRenderer& Shape(const Place& place, engine::Vec2 sizeUnits, engine::Color color,
                              engine::ShapeKind shape = engine::ShapeKind::RoundedRect);
engine::SpriteRenderer& Glyph(const Place& place, float sideUnits, const std::string& glyph);
engine::SpriteRenderer& Label(const Place& place, engine::Vec2 sizeUnits, float textHeightUnits,
                              const std::string& text, engine::Color color);

}  // namespace presentation::parts
