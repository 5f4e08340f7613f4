/*
 * Builds each arrow as a list of outline points in a unit box and hands it to the sprite as its
 * polygon. DrawArrow picks the outline, then sets the shared colour.
 */
#include "presentation/drawing/ArrowShapes.h"

#include <cmath>
#include <vector>

namespace presentation::arrows {

namespace {

using engine::Vec2;

// Points in the unit box (-0.5 .. 0.5), y up.
std::vector<Vec2> TwoWay() {
    return {{0, 0.5f},  {0.32f, 0.16f},   {0.11f, 0.16f},   {0.11f, -0.16f}, {0.32f, -0.16f},
            {0, -0.5f}, {-0.32f, -0.16f}, {-0.11f, -0.16f}, {-0.11f, 0.16f}, {-0.32f, 0.16f}};
}

std::vector<Vec2> Right() {
    return {{0.5f, 0},       {0.06f, 0.4f},   {0.06f, 0.14f}, {-0.5f, 0.14f},
            {-0.5f, -0.14f}, {0.06f, -0.14f}, {0.06f, -0.4f}};
}

// Walks the outer arc clockwise, goes round the head, then returns along the inner arc, so the
// ring segment closes as one outline of 25 + 3 + 25 points.
std::vector<Vec2> Clockwise() {
    constexpr float kOuter = 0.4f, kInner = 0.24f;
    constexpr float kStartDegrees = 110, kSweepDegrees = 270;  // clockwise from the start
    constexpr int kSteps = 24;
    const float start = kStartDegrees * engine::kDegToRad;
    // 110 - 270 gives -160 degrees; angles shrink along the sweep because y points up.
    const float end = (kStartDegrees - kSweepDegrees) * engine::kDegToRad;
    auto at = [](float radius, float angle) {
        return Vec2{radius * std::cos(angle), radius * std::sin(angle)};
    };
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(at(kOuter, start + (end - start) * static_cast<float>(i) / kSteps));
    // The head at the end of the sweep, pointing on round the circle.
    const float mid = (kOuter + kInner) / 2;
    points.push_back(at(0.5f, end));
    // The tip lies 0.55 radians (about 31 degrees) past the arc's end, at radius 0.32, midway
    // between the head's base corners at 0.5 and 0.14.
    points.push_back(at(mid, end - 0.55f));
    points.push_back(at(0.14f, end));
    for (int i = kSteps; i >= 0; --i)
        points.push_back(at(kInner, start + (end - start) * static_cast<float>(i) / kSteps));
    return points;
}

}  // namespace

void DrawArrow(engine::SpriteRenderer& sprite, Arrow arrow) {
    sprite.SetShape(engine::ShapeKind::Polygon);
    switch (arrow) {
        case Arrow::twoWay:
            sprite.points = TwoWay();
            break;
        case Arrow::clockwise:
            sprite.points = Clockwise();
            break;
        case Arrow::right:
            sprite.points = Right();
            break;
    }
    // Only the colour changes; the sprite's present alpha is kept, so a half-faded arrow stays
    // half faded.
    sprite.color = kArrowColor.WithAlpha(sprite.color.a);
    sprite.flipY = false;
}

}  // namespace presentation::arrows
