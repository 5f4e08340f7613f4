/*
 * Draws furnishings out of flat coloured pieces. Each prop function except WaveBand opens with
 * Start, which makes a pivot and a painter whose unit is the prop's height (the width for Window),
 * then places pieces by fractions of that unit and returns the pivot, so that moving it carries
 * the whole prop. Depth comes from each piece's z, smaller in front, and not from the order of the
 * calls. WaveBand works in world units instead: it lays repeated wave polygons over a plain
 * rectangle and clips them to its width.
 */
#include "presentation/drawing/ShopProps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace presentation::props {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

constexpr Color kLeaf = Color::Hex(0x4FA35B);
constexpr Color kLeafDark = Color::Hex(0x3C8447);
constexpr Color kPot = Color::Hex(0xD9704A);
constexpr Color kPotRim = Color::Hex(0xB85A3A);

// A prop's pieces are in units of its height, from its base, rounded rectangles unless said.
parts::Painter Start(const parts::Place& place, float heightUnits) {
    auto& root = parts::Pivot(place.parent, place.name, place.localPosition);
    return parts::Painter{root, place.layer, place.order, heightUnits, ShapeKind::RoundedRect,
                          0.35f};
}

}  // namespace

engine::GameObject& PottedPlant(const parts::Place& place, float heightUnits) {
    const parts::Painter p = Start(place, heightUnits);
    // Leaves fan out of the pot, the darker ones behind.
    const float leafDegrees[] = {-55, -28, 0, 28, 55};
    for (int i = 0; i < 5; ++i) {
        const float degrees = leafDegrees[i];
        // Each leaf's centre lies 0.28 from the point (0, 0.38), and the leaf is turned by the
        // same angle: -55 degrees gives about (0.23, 0.54), on the right side, and 0 gives (0,
        // 0.66).
        const float a = degrees * engine::kDegToRad;
        const bool dark = i % 2 == 1;
        p.Piece("leaf" + std::to_string(i + 1), {-std::sin(a) * 0.28f, 0.38f + std::cos(a) * 0.28f},
                dark ? 0.003f : 0.0025f, {0.2f, 0.6f}, dark ? kLeafDark : kLeaf, ShapeKind::Circle,
                degrees);
    }
    p.Piece("shadow", {0, 0.02f}, 0.004f, {0.7f, 0.12f}, Color::Hex(0x000000, 0.12f),
            ShapeKind::Circle);
    auto& pot = p.Piece("pot", {0, 0.17f}, 0.001f, {0.46f, 0.34f}, kPot, ShapeKind::Polygon);
    // The outline is in fractions of the piece's own box, so the pot narrows from its full 0.46 at
    // the top to 0.72 of that, about 0.33, at the foot.
    pot.points = {{-0.5f, 0.5f}, {-0.36f, -0.5f}, {0.36f, -0.5f}, {0.5f, 0.5f}};
    p.Piece("rim", {0, 0.34f}, 0, {0.54f, 0.09f}, kPotRim);
    return p.parent;
}

engine::GameObject& Teacup(const parts::Place& place, float heightUnits) {
    const parts::Painter p = Start(place, heightUnits);
    p.Piece("cup", {0, 0.45f}, 0.002f, {0.9f, 0.9f}, Color::Hex(0xF4EBDD));
    p.Piece("band", {0, 0.55f}, 0.001f, {0.9f, 0.16f}, Color::Hex(0x5B84B1), ShapeKind::Rect);
    p.Piece("tea", {0, 0.88f}, 0, {0.78f, 0.16f}, Color::Hex(0x9CC46B), ShapeKind::Circle);
    return p.parent;
}

engine::GameObject& SoyBottle(const parts::Place& place, float heightUnits) {
    const parts::Painter p = Start(place, heightUnits);
    p.Piece("glass", {0, 0.33f}, 0.002f, {0.42f, 0.66f}, Color::Hex(0x4A2C22));
    // The neck runs from 0.62 to 0.82, so its ends overlap the glass (up to 0.66) and the cap
    // (from 0.77) and no gap shows between them.
    p.Piece("neck", {0, 0.72f}, 0.002f, {0.2f, 0.2f}, Color::Hex(0x4A2C22), ShapeKind::Rect);
    p.Piece("cap", {0, 0.88f}, 0.001f, {0.3f, 0.22f}, Color::Hex(0xD8433A));
    p.Piece("label", {0, 0.32f}, 0, {0.3f, 0.24f}, Color::Hex(0xFFF4D6));
    return p.parent;
}

engine::GameObject& Jar(const parts::Place& place, float heightUnits, Color lid) {
    const parts::Painter p = Start(place, heightUnits);
    p.Piece("body", {0, 0.42f}, 0.002f, {0.78f, 0.84f}, Color::Hex(0xF1E3C8));
    p.Piece("lid", {0, 0.9f}, 0.001f, {0.62f, 0.2f}, lid);
    p.Piece("label", {0, 0.42f}, 0, {0.5f, 0.3f}, lid.WithAlpha(0.45f));
    return p.parent;
}

engine::GameObject& Ladle(const parts::Place& place, float heightUnits) {
    const parts::Painter p = Start(place, heightUnits);
    // Heights are negative because the origin is the hook: the handle hangs from 0 to -0.8 and the
    // bowl ends near -1.
    p.Piece("handle", {0, -0.4f}, 0.001f, {0.08f, 0.8f}, Color::Hex(0x9AA3AD));
    p.Piece("bowl", {0, -0.86f}, 0, {0.34f, 0.26f}, Color::Hex(0x8A939D), ShapeKind::Circle);
    return p.parent;
}

engine::GameObject& Door(const parts::Place& place, float heightUnits) {
    const parts::Painter p = Start(place, heightUnits);
    const Color leaf = Color::Hex(0xB0623A);
    p.Piece("frame", {0, 0.5f}, 0.003f, {0.64f, 1.0f}, Color::Hex(0x7A4526), ShapeKind::Rect);
    p.Piece("leaf", {0, 0.48f}, 0.002f, {0.54f, 0.94f}, leaf, ShapeKind::Rect);
    p.Piece("panelHigh", {0, 0.7f}, 0.001f, {0.38f, 0.34f}, Color::Hex(0xC27848));
    p.Piece("panelLow", {0, 0.25f}, 0.001f, {0.38f, 0.3f}, Color::Hex(0xC27848));
    p.Piece("knob", {0.19f, 0.47f}, 0, {0.06f, 0.06f}, Color::Hex(0xE8C15A), ShapeKind::Circle);
    return p.parent;
}

engine::GameObject& Window(const parts::Place& place, float widthUnits) {
    const parts::Painter p = Start(place, widthUnits);
    const Color wood = Color::Hex(0xC98B55);
    p.Piece("windowFrame", {}, 0.003f, {1.0f, 0.86f}, wood);
    // The glass is 0.14 smaller than the frame both ways, which leaves an even border of 0.07.
    p.Piece("windowGlass", {}, 0.002f, {0.86f, 0.72f}, Color::Hex(0xCDEBFA), ShapeKind::Rect);
    p.Piece("windowShine", {-0.18f, 0.1f}, 0.0015f, {0.07f, 0.5f}, Color::Hex(0xFFFFFF, 0.6f),
            ShapeKind::Rect, -30);
    p.Piece("windowBarUp", {}, 0.001f, {0.05f, 0.72f}, wood, ShapeKind::Rect);
    p.Piece("windowBarAcross", {}, 0.001f, {0.86f, 0.05f}, wood, ShapeKind::Rect);
    p.Piece("windowSill", {0, -0.45f}, 0, {1.14f, 0.09f}, Color::Hex(0xA8703B));
    return p.parent;
}

engine::GameObject& Chair(const parts::Place& place, float heightUnits) {
    const parts::Painter p = Start(place, heightUnits);
    const Color wood = Color::Hex(0xB5733E);
    const Color dark = Color::Hex(0x8E5630);
    p.Piece("back", {-0.26f, 0.5f}, 0.002f, {0.1f, 1.0f}, dark);
    p.Piece("backRest", {-0.21f, 0.8f}, 0.0015f, {0.14f, 0.32f}, wood);
    p.Piece("frontLeg", {0.24f, 0.22f}, 0.002f, {0.07f, 0.44f}, dark, ShapeKind::Rect);
    p.Piece("rail", {0, 0.16f}, 0.001f, {0.5f, 0.04f}, dark, ShapeKind::Rect);
    p.Piece("seat", {0, 0.45f}, 0, {0.64f, 0.09f}, wood);
    return p.parent;
}

void WaveBand(const parts::Place& place, float widthUnits, float heightUnits, Color back,
              Color crest) {
    auto& band = parts::Shape(place, {widthUnits, heightUnits}, back, ShapeKind::Rect);
    // The waves are a few long strips, each one polygon with a row of round crests on top, so
    // that a band across the whole room stays a handful of sprites.
    constexpr int kCrestsPerStrip = 6;
    constexpr int kPointsPerCrest = 6;
    const float crestWidth = heightUnits * 1.2f;
    const float stripWidth = crestWidth * kCrestsPerStrip;
    // Rounded up so that the strips reach the right edge, and at least one: a band 10 by 1 has
    // crests 1.2 wide and strips 7.2 wide, so it gets 2. The height must be above zero, since the
    // strip width is a divisor here.
    const int strips = std::max(1, static_cast<int>(std::ceil(widthUnits / stripWidth)));
    std::vector<Vec2> points;
    // In units of the strip: x -0.5 .. 0.5, the straight foot at -0.5, crests up to 0.5.
    points.push_back({0.5f, -0.5f});
    points.push_back({-0.5f, -0.5f});
    for (int c = 0; c < kCrestsPerStrip; ++c)
        for (int k = 0; k <= kPointsPerCrest; ++k) {
            // The angle runs from pi down to 0, so each crest is traced left to right as an arch
            // that starts and ends at y 0 and peaks at 0.5; for the first crest x goes from -0.5
            // through about -0.417 to -0.333.
            const float a = engine::kPi * (1.0f - static_cast<float>(k) / kPointsPerCrest);
            const float x = (static_cast<float>(c) + 0.5f + 0.5f * std::cos(a)) / kCrestsPerStrip;
            points.push_back({x - 0.5f, 0.5f * std::sin(a)});
        }
    const float left = -widthUnits / 2;
    for (int i = 0; i < strips; ++i) {
        // Each strip reaches from the band's foot to 0.3 of the height above its middle, and is
        // 0.02 wider than its step so that neighbours overlap instead of showing a seam.
        auto& strip = parts::Shape(
            parts::Place{
                band.gameObject(),
                "waves" + std::to_string(i),
                {left + stripWidth * (static_cast<float>(i) + 0.5f), -heightUnits * 0.1f, -0.002f},
                place.layer,
                place.order},
            {stripWidth + 0.02f, heightUnits * 0.8f}, crest, ShapeKind::Polygon);
        // The clip below is in world coordinates while the strips are placed locally, so its left
        // edge is summed from the parent's world x; the sum counts on a parent without scale or
        // rotation.
        strip.points = points;
        // The band's own box ends the last strip.
        strip.clip = {true, place.parent.transform().position().x + place.localPosition.x + left,
                      -1e4f, widthUnits, 2e4f};
    }
}

}  // namespace presentation::props
