/*
 * Builds scene sprites in layers of helpers: Object makes a placed, empty object in the engine's
 * world, Shape, Glyph and Label each add one configured sprite renderer to such an object, and
 * Button assembles its picture from those three. The sprite helpers hand back the renderer, so a
 * caller can go on to change what they leave at its default. Nothing is kept here between calls.
 */
#include "presentation/drawing/SceneSprites.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"

namespace presentation::sprites {

engine::GameObject& Object(const std::string& name, engine::GameObject* parent, engine::Vec3 at) {
    auto& object = engine::Engine::Get().world().CreateObject(name, parent);
    object.transform().localPosition = at;
    return object;
}

namespace {

constexpr engine::Color kCaptionColor = engine::Color::Hex(0x5A2E0C);

}  // namespace

engine::SpriteRenderer& Shape(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                              engine::Vec2 size, engine::Color color, int layer,
                              engine::ShapeKind shape, int order) {
    auto& sprite = Object(name, parent, at).AddComponent<engine::SpriteRenderer>();
    sprite.SetShape(shape);
    sprite.size = size;
    sprite.color = color;
    sprite.cornerRadius = 0.25f;
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

engine::SpriteRenderer& Glyph(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                              float size, const std::string& glyph, int layer, int order) {
    auto& sprite = Object(name, parent, at).AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph(glyph);
    sprite.size = {size, size};
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

engine::SpriteRenderer& Label(const LabelDef& label) {
    auto& sprite =
        Object(label.name, label.parent, label.at).AddComponent<engine::SpriteRenderer>();
    sprite.SetText(label.text);
    sprite.size = label.box;
    sprite.textHeight = label.textHeight;
    sprite.color = label.color;
    sprite.sortingLayer = label.layer;
    sprite.sortingOrder = label.order;
    return sprite;
}

WorldButton& Button(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                    engine::Vec2 size, engine::Color color, const std::string& glyph,
                    const std::string& caption, int layer, std::function<void()> onClick) {
    auto& plate = Shape(name, parent, at, size, color, layer);
    engine::GameObject& object = plate.gameObject();
    auto& area = object.AddComponent<engine::BoxCollider2D>();
    // Each side is raised on its own: a 2 by 0.8 plate gets a 2 by 1.2 tap area, while the drawn
    // plate keeps its size.
    area.size = {std::max(size.x, kMinTouchUnits), std::max(size.y, kMinTouchUnits)};
    area.isTrigger = true;
    const bool captioned = !caption.empty();
    // With a caption the glyph shrinks and moves up to leave room: on a 2 by 1 plate it is 0.55
    // wide at y 0.14, with the caption's box centred at -0.3; without one it is 0.75 wide in the
    // middle.
    const float side = std::min(size.x, size.y) * (captioned ? 0.55f : 0.75f);
    if (!glyph.empty())
        Glyph("Icon", &object, {0, captioned ? size.y * 0.14f : 0, 0}, side, glyph, layer, 1);
    if (captioned)
        Label({.name = "Caption",
               .parent = &object,
               .at = {0, -size.y * 0.3f, 0},
               .box = {size.x, size.y * 0.3f},
               .text = caption,
               .textHeight = std::min(size.y * 0.22f, 0.45f),
               .color = kCaptionColor,
               .layer = layer,
               .order = 1});
    auto& button = object.AddComponent<WorldButton>();
    // An empty function is left out, because calling an empty std::function throws.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace presentation::sprites
