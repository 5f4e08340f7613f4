/*
 * Makes the sprites and outlines from which the food looks are assembled. Shapes go through Box
 * and glyphs through Picture, which both put them on the food layer; Group makes the parent that
 * lets several of them move and fade together. The outline functions only compute points, centred
 * on the origin and already in world units, so they belong on a polygon sprite of size (1, 1), as
 * BlockPiece shows. An outline does not repeat its first point: the edge from the last point back
 * to the first closes it, and for the halves that edge can be the cut.
 */
#include "stations/kitchen/cutting/FoodDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/cutting/CutFoodFigures.h"
#include "stations/kitchen/cutting/PartFade.h"

namespace stations::cutting {

namespace sp = presentation::sprites;

// The fade component can be added while the group is still empty, because it looks for its
// pictures at the first fade. Add all pictures before then.
engine::GameObject& Group(const std::string& name, engine::GameObject& parent, engine::Vec3 at) {
    auto& group = sp::Object(name, &parent, at);
    group.AddComponent<PartFade>();
    return group;
}

engine::SpriteRenderer& Box(const std::string& name, engine::GameObject& parent, engine::Vec3 at,
                            engine::Vec2 size, engine::Color color, int order,
                            engine::ShapeKind shape, float corner) {
    engine::SpriteRenderer& sprite =
        sp::Shape(name, &parent, at, size, color, kFoodLayer, shape, order);
    sprite.cornerRadius = corner;
    return sprite;
}

engine::SpriteRenderer& Picture(const std::string& name, engine::GameObject& parent,
                                engine::Vec3 at, float size, const std::string& glyph, int order) {
    return sp::Glyph(name, &parent, at, size, glyph, kFoodLayer, order);
}

// Replaces the object's whole local rotation, so a second call does not add to the first.
void Turn(engine::GameObject& object, float degrees) {
    object.transform().localEulerAngles = {0, 0, degrees};
}

// A corner is rounded only if neither of its two sides was cut. Keep `radius` within half the
// smaller side, or neighbouring arcs overlap.
std::vector<engine::Vec2> PartlyRoundedRect(engine::Vec2 size, float radius, SquareSides square) {
    constexpr int kSteps = 6;  // per rounded corner
    const float pi = std::numbers::pi_v<float>;
    const float hx = size.x / 2, hy = size.y / 2;
    struct Corner {
        float x, y, fromAngle;
        bool round;
    };
    // Anticlockwise from the lower right.
    const Corner corners[4] = {{hx, -hy, -0.5f * pi, !square.right && !square.bottom},
                               {hx, hy, 0, !square.right && !square.top},
                               {-hx, hy, 0.5f * pi, !square.left && !square.top},
                               {-hx, -hy, pi, !square.left && !square.bottom}};
    std::vector<engine::Vec2> points;
    for (const Corner& c : corners) {
        if (!c.round) {
            points.push_back({c.x, c.y});
            continue;
        }
        // The arc's centre lies `radius` inwards from the corner on both axes: corner (2, -1) with
        // radius 0.3 gives (1.7, -0.7).
        const engine::Vec2 centre{c.x - std::copysign(radius, c.x),
                                  c.y - std::copysign(radius, c.y)};
        // Both ends of the quarter turn are included, so a rounded corner gives seven points.
        for (int i = 0; i <= kSteps; ++i) {
            const float a = c.fromAngle + 0.5f * pi * static_cast<float>(i) / kSteps;
            points.push_back(centre + engine::Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return points;
}

// The child's name comes from `order`, so pieces under one parent need different orders to have
// different names.
void BlockPiece(engine::GameObject& parent, engine::Vec2 size, engine::Color color, int order,
                SquareSides square, float corner) {
    // One shape whatever is square, so that nothing is drawn twice.
    auto& piece = Box("block" + std::to_string(order), parent, {}, {1, 1}, color, order,
                      engine::ShapeKind::Polygon);
    // The fraction becomes a length here: 0.3 of a 1.8 x 1.9 piece is a radius of 0.54.
    piece.points = PartlyRoundedRect(size, corner * std::min(size.x, size.y), square);
}

// With `at` -1, `step` 0.5 and `shift` 0.1, three stripes stand at x -0.9, -0.4 and 0.1. Each
// turns about its own centre, and a count of zero draws none.
void Stripes(engine::GameObject& piece, int count, float at, float step, float length, float shift,
             engine::Color color) {
    constexpr float kSlantDegrees = 25;
    for (int i = 0; i < count; ++i) {
        auto& line = Box("stripe" + std::to_string(i + 1), piece,
                         {at + step * static_cast<float>(i) + shift, 0, 0}, {0.09f, length}, color,
                         2, engine::ShapeKind::Rect);
        Turn(line.gameObject(), kSlantDegrees);
    }
}

// Drawn at full length; the clips squeeze it and grow it back. The length given to ShrunkToTop, or
// to ShrunkToLeft or ShrunkToRight for a lying line, must match this one for its edge to stay put.
engine::SpriteRenderer& CutLine(const std::string& name, engine::GameObject& parent,
                                engine::Vec3 at, float length, bool upright) {
    constexpr float kWidth = 0.07f;
    constexpr int kOrder = 20;  // over every part of the food
    const engine::Vec2 size = upright ? engine::Vec2{kWidth, length} : engine::Vec2{length, kWidth};
    return Box(name, parent, at, size, engine::Color::Hex(0x5A3A2A, 0.7f), kOrder,
               engine::ShapeKind::Rect);
}

// The left half mirrors x only, so it runs the opposite way round from the right half. The edge
// from bottom back to top is the cut.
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

std::vector<engine::Vec2> Pear(engine::Vec2 size, PearPart part) {
    constexpr int kSteps = 40;         // around the whole outline
    constexpr float kTopWidth = 0.7f;  // of the full width
    const float pi = std::numbers::pi_v<float>;
    const float from = part == PearPart::left ? 0.5f * pi : -0.5f * pi;
    const float span = part == PearPart::whole ? 2 * pi : pi;
    // A half takes half the steps, so its points are 9 degrees apart like those of the whole and
    // the halves follow the same outline.
    const int steps = part == PearPart::whole ? kSteps : kSteps / 2;
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        if (part == PearPart::whole && i == steps) break;  // closed by the first point
        // Right half: from the bottom round the right side to the top; left half: from the top
        // round the left side to the bottom.
        const float a = from + span * static_cast<float>(i) / static_cast<float>(steps);
        const float up = std::sin(a);
        // The width factor falls evenly with height: 1 at the bottom, 0.85 in the middle, 0.7 at
        // the top. The pear therefore stays somewhat narrower than `size.x`.
        const float narrow = 1 - (1 - kTopWidth) * (up + 1) / 2;
        points.push_back({size.x / 2 * std::cos(a) * narrow, size.y / 2 * up});
    }
    return points;
}

// Goes along the cut side from left to right, then back over the outer side. With both ends
// rounded, `length` must be at least twice `height`, or the arcs cross.
std::vector<engine::Vec2> HalfBar(float length, float height, bool top, bool roundLeft,
                                  bool roundRight) {
    constexpr int kSteps = 8;  // per rounded end
    const float pi = std::numbers::pi_v<float>;
    const float l = -length / 2, r = length / 2;
    const float cut = top ? -height / 2 : height / 2;  // the straight, cut side
    const float out = top ? height / 2 : -height / 2;
    const float sign = top ? 1.0f : -1.0f;
    std::vector<engine::Vec2> points{{l, cut}, {r, cut}};
    if (roundRight) {
        // Starts at 1 because step 0 would repeat the cut side's right end. The arc's centre is on
        // the cut side: length 5 and height 0.6 put it at x 1.9 for the top half, and the arc
        // climbs from y -0.3 to 0.3.
        for (int i = 1; i <= kSteps; ++i) {
            const float a = 0.5f * pi * static_cast<float>(i) / kSteps;
            points.push_back(
                {r - height + height * std::cos(a), cut + sign * height * std::sin(a)});
        }
    } else {
        points.push_back({r, out});
    }
    if (roundLeft) {
        // Stops before the last step, which would land on the outline's first point.
        for (int i = 0; i < kSteps; ++i) {
            const float a = 0.5f * pi + 0.5f * pi * static_cast<float>(i) / kSteps;
            points.push_back(
                {l + height + height * std::cos(a), cut + sign * height * std::sin(a)});
        }
    } else {
        points.push_back({l, out});
    }
    return points;
}

}  // namespace stations::cutting
