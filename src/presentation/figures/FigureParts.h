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

// Lays the shape pieces of one drawn thing (a head, a plant) out under `parent` in units of
// `scale`, stacked by their z (larger further back) within one layer and order.
struct Painter {
    engine::GameObject& parent;
    int layer = kFigureLayer;
    int order = 0;
    float scale = 1;
    engine::ShapeKind defaultShape = engine::ShapeKind::Circle;
    float cornerRadius = 0.5f;  // of rounded pieces: a fraction of the smaller side

    engine::SpriteRenderer& Piece(const std::string& name, engine::Vec2 at, float z,
                                  engine::Vec2 size, engine::Color color) const {
        return Piece(name, at, z, size, color, defaultShape);
    }
    // `degrees` turns the piece about its centre.
    engine::SpriteRenderer& Piece(const std::string& name, engine::Vec2 at, float z,
                                  engine::Vec2 size, engine::Color color, engine::ShapeKind shape,
                                  float degrees = 0) const;
    // A left and a right piece about x = shiftX, the right one mirrored (place and turn).
    void Pair(const std::string& name, engine::Vec2 at, float z, engine::Vec2 size,
              engine::Color color, engine::ShapeKind shape, float leftDegrees = 0,
              float shiftX = 0) const;
};

}  // namespace presentation::parts
