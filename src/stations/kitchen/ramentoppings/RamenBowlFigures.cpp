#include "stations/kitchen/ramentoppings/RamenBowlFigures.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Pose.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"
#include "stations/kitchen/ramentoppings/ToppingPiece.h"
#include "stations/kitchen/ramentoppings/ToppingShaker.h"

namespace stations::ramentoppings {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Pose;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

constexpr int kToppingOrder = 2;  // the manager's first draw order
constexpr Color kShadow = Color::Hex(0x000000, 0.28f);
constexpr Color kOutline = Color::Hex(0xFFF6E0, 0.8f);
constexpr float kOutlineWidth = 0.07f;

using presentation::sprites::Object;

// The outline of a part of a shadow: an ellipse for a round part, a box for the others.
void Outline(const std::string& part, engine::GameObject& parent, Vec3 at, Vec2 size,
             ShapeKind kind, int order) {
    auto& object = Object(part + "Outline", &parent, at);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    line.closed = true;
    line.width = kOutlineWidth;
    line.color = kOutline;
    line.sortingLayer = kFoodLayer;
    line.sortingOrder = order;
    const Vec2 half = size * 0.5f;
    if (kind == ShapeKind::Circle) {
        constexpr int kSteps = 28;
        for (int i = 0; i < kSteps; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kSteps;
            line.points.push_back({half.x * std::cos(a), half.y * std::sin(a)});
        }
    } else {
        line.points = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    }
}

// The picture of a topping under `parent`. As a shadow it is a dark silhouette with the
// outline of each of its parts, so that every shadow shows its own topping (the egg's white and
// yolk, the pork's rim and swirl) and no two look alike.
void DrawTopping(const std::string& name, engine::GameObject& parent, bool shadow, int order) {
    // The first part of a topping is its outer shape: the silhouette of the shadow.
    bool outer = true;
    auto shape = [&](const std::string& part, Vec3 at, Vec2 size, Color c, ShapeKind kind) {
        if (!shadow) {
            sp::Shape(part, &parent, at, size, c, kFoodLayer, kind, order);
        } else {
            if (outer) sp::Shape(part, &parent, at, size, kShadow, kFoodLayer, kind, order);
            Outline(part, parent, at, size, kind, order);
        }
        outer = false;
    };
    if (name == "鸡蛋") {  // half a boiled egg: a long oval with its yolk
        shape("white", {}, {1.95f, 1.2f}, Color::Hex(0xFFFDF6), ShapeKind::Circle);
        shape("yolk", {0.1f, 0.02f, 0}, {0.8f, 0.7f}, Color::Hex(0xFFB52E), ShapeKind::Circle);
    } else if (name == "叉烧") {  // a round slice of roast pork
        shape("rim", {}, {1.6f, 1.6f}, Color::Hex(0xA0522D), ShapeKind::Circle);
        shape("meat", {}, {1.25f, 1.25f}, Color::Hex(0xF2B8A0), ShapeKind::Circle);
        shape("swirl", {0.1f, 0.05f, 0}, {0.5f, 0.45f}, Color::Hex(0xE2917A), ShapeKind::Circle);
    } else if (name == "海苔") {  // a sheet of nori standing at the bowl's edge
        shape("sheet", {}, {1.1f, 1.7f}, Color::Hex(0x23432B), ShapeKind::Rect);
        shape("shine", {-0.25f, 0, 0}, {0.12f, 1.4f}, Color::Hex(0x3E6B48), ShapeKind::Rect);
    } else if (name == "蟹肉") {  // a crab stick: white with a red back
        shape("stick", {}, {1.8f, 0.75f}, Color::Hex(0xFFFFFF), ShapeKind::RoundedRect);
        shape("red", {0, 0.2f, 0}, {1.8f, 0.35f}, Color::Hex(0xE8472B), ShapeKind::RoundedRect);
    } else {
        // The fish cake and the greens are their own glyphs, whose silhouettes differ.
        auto& glyph =
            sp::Glyph("glyph", &parent, {}, 1.7f, name == "鱼板" ? "🍥" : "🥬", kFoodLayer, order);
        glyph.color = shadow ? kShadow : Color::Hex(0xFFFFFF);
    }
}

}  // namespace

engine::GameObject& BuildBowl(Vec3 at) {
    auto& bowl = Object(kBowlName, nullptr, at);
    bowl.SetTag(kBowlTag);
    // The diameter is 6.6: the rim is drawn 7.1 wide and the broth 6.4, so the touch area ends
    // between the two edges.
    const float d = 2 * kBowlRadius;
    sp::Shape("rim", &bowl, {}, {d + 0.5f, d + 0.5f}, Color::Hex(0xFFFFFF), kFoodLayer,
              ShapeKind::Circle, -4);
    sp::Shape("broth", &bowl, {}, {d - 0.2f, d - 0.2f}, Color::Hex(0xE8B66A), kFoodLayer,
              ShapeKind::Circle, -3);
    // Curled noodles in the broth.
    const Color noodle = Color::Hex(0xFBE38E);
    // Ten steps of 0.63 rad add up to about one full turn, while the distance from the middle runs
    // through 0.6, 0.82, 1.04, 1.26 and 1.48 twice. Even a strand pointing straight outwards would
    // end at 1.48 + 1.6 = 3.08, inside the broth's radius of 3.2.
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 0.63f;
        const float r = 0.6f + 0.22f * static_cast<float>(i % 5);
        auto& n = sp::Shape("noodle", &bowl, {r * std::cos(a), r * std::sin(a), 0}, {3.2f, 0.22f},
                            noodle, kFoodLayer, ShapeKind::RoundedRect, -2);
        n.cornerRadius = 0.5f;
        // The factor 57.3 turns radians into degrees; the added 70 lays a strand mostly across the
        // line to the middle.
        n.gameObject().transform().localEulerAngles = {0, 0, a * 57.3f + 70};
    }
    auto& area = bowl.AddComponent<engine::CircleCollider2D>();
    area.radius = kBowlRadius;
    area.isTrigger = true;
    return bowl;
}

Vec3 ShadowSpot(std::size_t index) {
    constexpr float kShadowRing = 1.75f;  // the shadows' distance from the bowl's middle
    const float a = 3.14159265f / 2 + static_cast<float>(index) * 3.14159265f / 3;
    return {kShadowRing * std::cos(a), kShadowRing * std::sin(a), 0};
}

engine::GameObject& BuildServedBowl(engine::GameObject* parent) {
    engine::GameObject& bowl = BuildBowl({});
    bowl.SetParent(parent, false);
    bowl.transform().localPosition = {};
    bowl.SetTag("");
    if (auto* area = bowl.GetComponent<engine::CircleCollider2D>()) area->SetEnabled(false);
    for (std::size_t i = 0; i < kToppingNames.size(); ++i)
        DrawTopping(kToppingNames[i], Object(kToppingNames[i], &bowl, ShadowSpot(i)), false,
                    kToppingOrder);
    return bowl;
}

engine::GameObject& BuildTopping(const std::string& name, Vec3 at) {
    auto& topping = Object(name, nullptr, at);
    topping.SetTag(name);
    auto& picture = Object("picture", &topping);
    DrawTopping(name, picture, false, kToppingOrder);
    auto& animator = topping.AddComponent<engine::Animator>();
    animator.AddState("Idle", 1.0f);
    animator.AddState("Finish", 0.35f, false, Pose().Squash("picture", 0.18f, 1));
    animator.AddTransition("", "Finish",
                           {engine::Animator::BoolIs(ToppingPiece::kFinishParameter, true)});
    topping.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = topping.AddComponent<engine::CircleCollider2D>();
    area.radius = kToppingTouchRadius;
    area.isTrigger = true;
    topping.AddComponent<ToppingPiece>().animator = &animator;
    return topping;
}

// A topping matches once the two centres are less than 0.9 + 0.5 = 1.4 apart. Being a child of the
// bowl, the shadow goes wherever the bowl goes.
engine::GameObject& BuildShadow(const std::string& name, engine::GameObject& bowl, Vec3 at) {
    auto& shadow = Object(name + kShadowSuffix, &bowl, at);
    shadow.SetTag(name + kShadowSuffix);
    DrawTopping(name, shadow, true, -1);
    auto& area = shadow.AddComponent<engine::CircleCollider2D>();
    area.radius = kShadowTouchRadius;
    area.isTrigger = true;
    return shadow;
}

engine::GameObject& BuildShaker(const std::string& name, Bits bits, Vec3 at) {
    const bool scallion = bits == Bits::scallion;
    auto& shaker = Object(name, nullptr, at);
    // The picture stands upright above the shaker's origin; tilted over the bowl, its cap
    // points down at the bowl and the picture hangs below the point it was put at.
    const float lift = kShakerLift;
    sp::Shape("body", &shaker, {0, lift - 0.2f, 0}, {1.3f, 2.0f},
              scallion ? Color::Hex(0xD8F0D0) : Color::Hex(0xFFF3C4), kFoodLayer,
              ShapeKind::RoundedRect, 1);
    sp::Shape("cap", &shaker, {0, lift + 1.0f, 0}, {1.1f, 0.55f},
              scallion ? Color::Hex(0x3FA34D) : Color::Hex(0xF2B705), kFoodLayer,
              ShapeKind::RoundedRect, 1);
    sp::Glyph("label", &shaker, {0, lift - 0.25f, 0}, 0.95f, scallion ? "🌿" : "🌽", kFoodLayer, 1);
    auto& fall = Object("bits", &shaker, {0, kShakerLift + 1.4f, 0});
    auto& ps = fall.AddComponent<engine::ParticleBurst>();
    ps.count = 6;
    ps.ratePerSecond = 14;
    ps.speed = 1.5f;
    ps.gravity = 6;
    ps.lifetime = 0.7f;
    ps.directionDegrees = -90;
    ps.spreadDegrees = 50;
    ps.particleSize = 0.2f;
    ps.color = scallion ? Color::Hex(0x5CB85C) : Color::Hex(0xFFD23F);
    ps.sortingLayer = kFoodLayer + 1;
    shaker.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = shaker.AddComponent<engine::BoxCollider2D>();
    area.offset = {0, kShakerLift};
    area.size = {1.6f, 2.6f};
    area.isTrigger = true;
    auto& bottle = shaker.AddComponent<ToppingShaker>();
    bottle.ps = &ps;
    return shaker;
}

// Kind 1 gets the first shade and other kinds the second. The bit is made without a parent and at
// draw order 0; JigsawPuzzle_Bottle::CreateDecorations then places it, and gives it a new order if
// there is a manager.
engine::GameObject& BuildBit(Bits bits, int kind) {
    auto& bit = Object(bits == Bits::scallion ? "葱花" : "玉米粒", nullptr);
    if (bits == Bits::scallion) {
        // A little green ring.
        sp::Shape("ring", &bit, {}, {0.36f, 0.36f},
                  kind == 1 ? Color::Hex(0x3FA34D) : Color::Hex(0x7BC96F), kFoodLayer,
                  ShapeKind::Circle, 0);
        sp::Shape("hole", &bit, {}, {0.16f, 0.16f}, Color::Hex(0xC8EBB8), kFoodLayer,
                  ShapeKind::Circle, 0);
    } else {
        auto& kernel = sp::Shape("kernel", &bit, {}, {0.3f, 0.34f},
                                 kind == 1 ? Color::Hex(0xFFD23F) : Color::Hex(0xF7B500),
                                 kFoodLayer, ShapeKind::RoundedRect, 0);
        kernel.cornerRadius = 0.45f;
    }
    return bit;
}

}  // namespace stations::ramentoppings
