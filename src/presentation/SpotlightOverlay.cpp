/*
 * Darkens the area round the camera except for one round spot, built from plain shapes. The spot's
 * centre is not stored: SpotPosition derives it from maskOffset and the texture size, and both
 * IsDark and Submit go through it, so the test and the picture agree on where the light is.
 * OffsetFor is the way back, from a wanted world point to the maskOffset that puts the spot there.
 */
#include "presentation/SpotlightOverlay.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace presentation {

namespace {
constexpr float kCoverHalfExtent = 60.0f;  // world units around the camera: any screen shape
constexpr int kArcSegments = 8;
constexpr int kRingSegments = 48;

engine::DrawItem Rect(const SpotlightOverlay& o, engine::Vec2 min, engine::Vec2 max) {
    engine::DrawItem item;
    item.kind = engine::DrawKind::Shape;
    item.space = engine::DrawSpace::World;
    item.layer = o.sortingLayer;
    item.order = o.sortingOrder;
    item.shape = engine::ShapeKind::Rect;
    const engine::Vec2 centre = (min + max) * 0.5f;
    item.transform = {1, 0, 0, 1, centre.x, centre.y};
    item.size = max - min;
    item.color = o.color;
    return item;
}
}  // namespace

engine::Vec2 SpotlightOverlay::SpotPosition() const {
    return {-maskOffset.x * textureWidthPixels / 100.0f,
            -maskOffset.y * textureHeightPixels / 100.0f};
}

// Undoes SpotPosition, so both texture sizes must be non-zero. At 1920 by 1080, world (4.8, 2.7)
// gives (-0.25, -0.25), and 0.25 * 1920 / 100 is 4.8 again.
engine::Vec2 SpotlightOverlay::OffsetFor(engine::Vec2 world) const {
    return {-100.0f * world.x / textureWidthPixels, -100.0f * world.y / textureHeightPixels};
}

// The comparison is strict: a point exactly spotRadius away counts as lit.
bool SpotlightOverlay::IsDark(engine::Vec2 world) const {
    return engine::Vec2::Distance(world, SpotPosition()) > spotRadius;
}

void SpotlightOverlay::Submit(engine::DrawList& frame) const {
    const engine::Vec2 cam = frame.cameraCenter;
    const engine::Vec2 lo = cam - engine::Vec2{kCoverHalfExtent, kCoverHalfExtent};
    const engine::Vec2 hi = cam + engine::Vec2{kCoverHalfExtent, kCoverHalfExtent};
    const engine::Vec2 spot = SpotPosition();
    const float r = spotRadius;
    // A spot off the cover leaves it whole.
    if (spot.x + r < lo.x || spot.x - r > hi.x || spot.y + r < lo.y || spot.y - r > hi.y) {
        frame.Add(Rect(*this, lo, hi));
        return;
    }
    // The bands below and above take the full width, the side pieces just the height of the hole.
    // An overlap would show as a darker patch, since the default colour is translucent.
    frame.Add(Rect(*this, lo, {hi.x, spot.y - r}));                        // below
    frame.Add(Rect(*this, {lo.x, spot.y + r}, hi));                        // above
    frame.Add(Rect(*this, {lo.x, spot.y - r}, {spot.x - r, spot.y + r}));  // left
    frame.Add(Rect(*this, {spot.x + r, spot.y - r}, {hi.x, spot.y + r}));  // right
    // Round the square hole off: each corner from the square's corner along the arc.
    for (int corner = 0; corner < 4; ++corner) {
        const float sx = (corner == 0 || corner == 3) ? 1.0f : -1.0f;
        const float sy = corner < 2 ? 1.0f : -1.0f;
        // Borrows layer, order and colour from an empty rectangle; the points below are relative
        // to the spot.
        engine::DrawItem item = Rect(*this, spot, spot);
        item.shape = engine::ShapeKind::Polygon;
        item.transform = {1, 0, 0, 1, spot.x, spot.y};
        item.size = {1, 1};
        item.points.push_back({sx * r, sy * r});
        // Starts 45 degrees before the corner's diagonal: corner 0 has its diagonal at 45, so its
        // arc runs from 0 to 90 degrees in nine points.
        const float start = std::atan2(sy, sx) - engine::kPi / 4;
        for (int i = 0; i <= kArcSegments; ++i) {
            const float a = start + (engine::kPi / 2) * static_cast<float>(i) / kArcSegments;
            item.points.push_back({r * std::cos(a), r * std::sin(a)});
        }
        frame.Add(std::move(item));
    }
    engine::DrawItem ring = Rect(*this, spot, spot);
    ring.kind = engine::DrawKind::Polyline;
    ring.transform = {1, 0, 0, 1, spot.x, spot.y};
    ring.size = {1, 1};
    ring.closed = true;
    ring.lineWidth = 0.08f;
    ring.color = ringColor;
    // One order above the dark shapes, whose inner edges it traces.
    ring.order = sortingOrder + 1;
    for (int i = 0; i < kRingSegments; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / kRingSegments;
        ring.points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    frame.Add(std::move(ring));
}

}  // namespace presentation
