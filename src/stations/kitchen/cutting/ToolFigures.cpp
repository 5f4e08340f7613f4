// The tools of the cutting station: the knife and the peeling hand.
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/kitchen/cutting/CutFoodFigures.h"

namespace stations::cutting {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The knife's touch area: far wider and longer than the knife, so that a small finger that
// lands beside it still takes it.
// It reaches well behind the handle too, where the pointer of a turning cut shows.
constexpr Vec2 kKnifeTouchSize{2.6f, 5.5f};
constexpr Vec2 kKnifeTouchCentre{0, -0.35f};

engine::SpriteRenderer& Piece(const std::string& name, engine::GameObject& parent, Vec3 at,
                              Vec2 size, Color color, int order, engine::ShapeKind shape,
                              float corner = 0.3f) {
    auto& object = engine::Engine::Get().world().CreateObject(name, &parent);
    object.transform().localPosition = at;
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetShape(shape);
    sprite.size = size;
    sprite.color = color;
    sprite.cornerRadius = corner;
    sprite.sortingLayer = kToolLayer;
    sprite.sortingOrder = order;
    return sprite;
}

// Held by the middle of its handle (the origin); the blade hangs below, its edge on the right.
void DrawKnife(engine::GameObject& knife) {
    const float tip = -kKnifeTipDepth;
    auto& blade =
        Piece("blade", knife, {}, {1, 1}, Color::Hex(0xDCE3EA), 1, engine::ShapeKind::Polygon);
    blade.points = {{-0.28f, -0.7f},     {0.28f, -0.7f}, {0.28f, -1.6f},
                    {0.2f, tip + 0.35f}, {-0.04f, tip},  {-0.28f, tip + 0.55f}};
    Piece("shine", knife, {-0.13f, -1.45f, 0}, {0.09f, 1.1f}, Color::Hex(0xFFFFFF, 0.85f), 2,
          engine::ShapeKind::RoundedRect, 0.5f);
    Piece("edge", knife, {0.25f, -1.3f, 0}, {0.06f, 1.1f}, Color::Hex(0x9AA5B1), 2,
          engine::ShapeKind::Rect);
    Piece("bolster", knife, {0, -0.64f, 0}, {0.66f, 0.18f}, Color::Hex(0x8C96A0), 3,
          engine::ShapeKind::RoundedRect, 0.4f);
    Piece("handle", knife, {}, {0.5f, 1.15f}, Color::Hex(0x9A5B2E), 3,
          engine::ShapeKind::RoundedRect, 0.45f);
    for (int i = 0; i < 2; ++i)
        Piece("rivet" + std::to_string(i + 1), knife, {0, i == 0 ? 0.25f : -0.25f, 0},
              {0.14f, 0.14f}, Color::Hex(0xE8D5B0), 4, engine::ShapeKind::Circle);
    auto& area = knife.AddComponent<engine::BoxCollider2D>();
    area.size = kKnifeTouchSize;
    area.offset = kKnifeTouchCentre;
    area.isTrigger = true;
}

void DrawHand(engine::GameObject& hand) {
    auto& object = engine::Engine::Get().world().CreateObject("picture", &hand);
    // The pinching fingertips are the glyph's upper left; they sit on the tool's origin.
    object.transform().localPosition = {0.45f, -0.35f, 0};
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph("🤏");
    sprite.size = {1.7f, 1.7f};
    sprite.sortingLayer = kToolLayer;
    sprite.sortingOrder = 5;
}

}  // namespace

engine::GameObject& BuildTool(CutTool tool, const std::string& name, engine::GameObject& parent) {
    auto& object = engine::Engine::Get().world().CreateObject(name, &parent);
    if (tool == CutTool::knife)
        DrawKnife(object);
    else
        DrawHand(object);
    object.SetActive(false);
    return object;
}

}  // namespace stations::cutting
