/*
 * Turns a Place and a size, colour, glyph or text into a sprite object under a parent. Shape,
 * Glyph and Label start from one private helper that creates and positions the object and ties it
 * to the figure's draw order, then fill in what to draw. Painter builds on Shape and multiplies
 * its coordinates by a scale, so one drawing can be laid out at several sizes.
 */
#include "presentation/figures/FigureParts.h"

#include "engine/Engine.h"
#include "presentation/figures/PartDrawOrder.h"

namespace presentation::parts {

namespace {

// PartDrawOrder looks up the SpriteRenderer on its own object, so both components have to sit on
// the same one.
engine::SpriteRenderer& Sprite(const Place& place) {
    auto& object = engine::Engine::Get().world().CreateObject(place.name, &place.parent);
    object.transform().localPosition = place.localPosition;
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayer = place.layer;
    sprite.sortingOrder = place.order;
    object.AddComponent<PartDrawOrder>();
    return sprite;
}

}  // namespace

// Has neither a sprite nor a PartDrawOrder: it only gives its children an origin to move about.
engine::GameObject& Pivot(engine::GameObject& parent, const std::string& name,
                          engine::Vec3 localPosition) {
    auto& object = engine::Engine::Get().world().CreateObject(name, &parent);
    object.transform().localPosition = localPosition;
    return object;
}

engine::SpriteRenderer& Shape(const Place& place, engine::Vec2 sizeUnits, engine::Color color,
                              engine::ShapeKind shape) {
    auto& sprite = Sprite(place);
    sprite.SetShape(shape);
    sprite.size = sizeUnits;
    sprite.color = color;
    return sprite;
}

engine::SpriteRenderer& Glyph(const Place& place, float sideUnits, const std::string& glyph) {
    auto& sprite = Sprite(place);
    sprite.SetGlyph(glyph);
    sprite.size = {sideUnits, sideUnits};
    return sprite;
}

engine::SpriteRenderer& Label(const Place& place, engine::Vec2 sizeUnits, float textHeightUnits,
                              const std::string& text, engine::Color color) {
    auto& sprite = Sprite(place);
    sprite.SetText(text);
    sprite.size = sizeUnits;
    sprite.textHeight = textHeightUnits;
    sprite.color = color;
    return sprite;
}

// Position and size are scaled, but z is not, since it only stacks the pieces. With scale 2, a
// piece at {0.3, 0.1} sized {0.4, 0.2} lands at {0.6, 0.2} sized {0.8, 0.4}. The corner radius is
// a fraction of the side and needs no scaling either.
engine::SpriteRenderer& Painter::Piece(const std::string& name, engine::Vec2 at, float z,
                                       engine::Vec2 size, engine::Color color,
                                       engine::ShapeKind shape, float degrees) const {
    auto& sprite = Shape(Place{parent, name, {at.x * scale, at.y * scale, z}, layer, order},
                         {size.x * scale, size.y * scale}, color, shape);
    sprite.cornerRadius = cornerRadius;
    sprite.gameObject().transform().localEulerAngles = {0, 0, degrees};
    return sprite;
}

// `at.x` is the distance from the mirror line, not a position: with shiftX 0.1 and at.x 0.3 the
// left piece sits at -0.2 and the right one at 0.4. A leftDegrees of 15 turns the right piece by
// -15.
void Painter::Pair(const std::string& name, engine::Vec2 at, float z, engine::Vec2 size,
                   engine::Color color, engine::ShapeKind shape, float leftDegrees,
                   float shiftX) const {
    Piece(name + "L", {shiftX - at.x, at.y}, z, size, color, shape, leftDegrees);
    Piece(name + "R", {shiftX + at.x, at.y}, z, size, color, shape, -leftDegrees);
}

}  // namespace presentation::parts
