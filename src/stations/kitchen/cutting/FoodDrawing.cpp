#include "stations/kitchen/cutting/FoodDrawing.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "stations/kitchen/cutting/CutFoodFigures.h"
#include "stations/kitchen/cutting/PartFade.h"

namespace stations::cutting {

namespace {

engine::GameObject& Object(const std::string& name, engine::GameObject& parent, engine::Vec3 at) {
    auto& object = engine::Engine::Get().world().CreateObject(name, &parent);
    object.transform().localPosition = at;
    return object;
}

}  // namespace

engine::GameObject& Group(const std::string& name, engine::GameObject& parent, engine::Vec3 at) {
    auto& group = Object(name, parent, at);
    group.AddComponent<PartFade>();
    return group;
}

engine::SpriteRenderer& Box(const std::string& name, engine::GameObject& parent, engine::Vec3 at,
                            engine::Vec2 size, engine::Color color, int order,
                            engine::ShapeKind shape, float corner) {
    auto& sprite = Object(name, parent, at).AddComponent<engine::SpriteRenderer>();
    sprite.SetShape(shape);
    sprite.size = size;
    sprite.color = color;
    sprite.cornerRadius = corner;
    sprite.sortingLayer = kFoodLayer;
    sprite.sortingOrder = order;
    return sprite;
}

engine::SpriteRenderer& Picture(const std::string& name, engine::GameObject& parent,
                                engine::Vec3 at, float size, const std::string& glyph, int order) {
    auto& sprite = Object(name, parent, at).AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph(glyph);
    sprite.size = {size, size};
    sprite.sortingLayer = kFoodLayer;
    sprite.sortingOrder = order;
    return sprite;
}

void Turn(engine::GameObject& object, float degrees) {
    object.transform().localEulerAngles = {0, 0, degrees};
}

engine::SpriteRenderer& CutLine(const std::string& name, engine::GameObject& parent,
                                engine::Vec3 at, float length, bool upright) {
    constexpr float kWidth = 0.07f;
    constexpr int kOrder = 20;  // over every part of the food
    const engine::Vec2 size = upright ? engine::Vec2{kWidth, length} : engine::Vec2{length, kWidth};
    return Box(name, parent, at, size, engine::Color::Hex(0x5A3A2A, 0.7f), kOrder,
               engine::ShapeKind::Rect);
}

std::vector<engine::Vec2> HalfEllipse(engine::Vec2 size, bool right) {
    constexpr int kSteps = 16;
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= kSteps; ++i) {
        // From the top, round the outside, to the bottom.
        const float a = std::numbers::pi_v<float> * (0.5f - static_cast<float>(i) / kSteps);
        const float x = size.x / 2 * std::cos(a);
        points.push_back({right ? x : -x, size.y / 2 * std::sin(a)});
    }
    return points;
}

}  // namespace stations::cutting
