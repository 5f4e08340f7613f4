/*
 * Turns the movement of the finger into rice stamps and strewn grains. GetInput gathers touch
 * points, bends each segment with Beizier and hands it to StampAlong, which converts the points to
 * the world and calls InstanceBrush for those far enough apart. Touch points and segment lengths
 * are in screen pixels, stamps and grains in world units. Grains wait in a list until LayGrains
 * finds that the stroke has passed them, and EndStroke lays the rest.
 */
#include "stations/sushi/roll/DrawMask.h"

#include <algorithm>
#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "stations/sushi/roll/RollFigures.h"

namespace stations::roll {

namespace {

engine::Vec2 TouchScreenPoint() {
    return engine::Engine::Get().input().pointerPosition();
}

}  // namespace

void DrawMask::GetInput() {
    if (!able) {
        // Painting was taken away mid-stroke (the brush was let go or the sheet is done).
        if (startDraw) EndStroke();
        return;
    }
    const bool held = core::TouchHeld();
    if (!startDraw) {
        // A stroke starts with the press, or with the first held frame after painting was
        // allowed (the brush is picked up by that very press, whichever object hears it first).
        if (!held) return;
        startDraw = true;
        twoPoints = false;
        // The first held frame fills penultPos and the second lastPos; a curve needs both, so
        // painting begins with the third at the earliest.
        penultPos = TouchScreenPoint();
        onStartDraw.Invoke(VectorTransfer(penultPos));
        return;
    }
    if (!held) {
        EndStroke();
        return;
    }
    const engine::Vec2 touch = TouchScreenPoint();
    if (!twoPoints || engine::Vec2::Distance(touch, lastPos) <= kStillPixels) {
        twoPoints = true;
        lastPos = touch;
        return;
    }
    // With radius 0.5 a move of 10 pixels gives 20 segments, thus 21 points; a move shorter than
    // radius still gets one segment.
    const int n = std::max(1, static_cast<int>(engine::Vec2::Distance(lastPos, touch) / radius));
    const std::vector<engine::Vec2> points = Beizier(penultPos, lastPos, touch, n);
    StampAlong(points);
    drawing.Invoke(VectorTransfer(touch));
    lastPos = touch;
    // Beizier returns at least two points, so the index is valid; with one segment this is the
    // previous touch point.
    penultPos = points[points.size() - 2];
}

void DrawMask::StampAlong(const std::vector<engine::Vec2>& screenPoints) {
    // A brush 1.8 wide at radius 0.5 stamps 0.9 wide, so points less than 0.18 from the last stamp
    // are skipped.
    const float spacing = brush.size.x * radius * kStampSpacing;
    for (engine::Vec2 p : screenPoints) {
        const engine::Vec2 at = VectorTransfer(p);
        if (stamped_ && engine::Vec2::Distance(at, lastStamp_) < spacing) continue;
        InstanceBrush(at);
        stamped_ = true;
        lastStamp_ = at;
    }
}

void DrawMask::EndStroke() {
    LayGrains({}, -1);
    // Cleared so that the next stroke gets its first stamp even when it begins beside this one's
    // end.
    stamped_ = false;
    onEndDraw.Invoke(VectorTransfer(TouchScreenPoint()));
    startDraw = false;
    twoPoints = false;
}

std::vector<engine::Vec2> DrawMask::Beizier(engine::Vec2 start, engine::Vec2 mid, engine::Vec2 end,
                                            int segments) {
    const int n = std::max(1, segments);
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    points.push_back(mid);
    for (int k = 1; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        points.push_back(mid * ((1 - t) * (1 - t)) + start * (2 * t * (1 - t)) + end * (t * t));
    }
    points.push_back(end);
    return points;
}

engine::Vec2 DrawMask::VectorTransfer(engine::Vec2 point) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorld(point) : engine::Vec2{};
}

void DrawMask::InstanceBrush(engine::Vec2 pos) {
    ++stamps_;
    const float stampRadius = brush.size.x * radius / 2;
    if (mask) {
        engine::DrawItem stamp = brush;
        // Replaces whatever transform the brush item had: scaled by radius and moved to pos.
        stamp.transform = {radius, 0, 0, radius, pos.x, pos.y};
        mask->Paint(std::move(stamp));
    }
    // Comes after the stamp is painted, so released grains lie on top; the added grain length
    // keeps their ends clear of its edge.
    LayGrains(pos, stampRadius + kGrainLength);
    // A grain somewhere under every stamp, laid once the stroke has gone past it.
    const auto seed = static_cast<std::uint32_t>(stamps_ * 2);
    const float a = Hash01(seed) * 2 * engine::kPi;
    // The square root spreads grains evenly over the disc instead of crowding its centre, and 0.85
    // holds their centres inside the rim.
    const float r = stampRadius * 0.85f * std::sqrt(Hash01(seed + 1));
    waitingGrains_.push_back(pos + engine::Vec2{std::cos(a), std::sin(a)} * r);
}

void DrawMask::LayGrains(engine::Vec2 pos, float clearance) {
    std::erase_if(waitingGrains_, [&](engine::Vec2 grain) {
        if (clearance >= 0 && engine::Vec2::Distance(grain, pos) <= clearance) return false;
        ++grains_;
        if (mask)
            PaintGrain(*mask, grain, Hash01(static_cast<std::uint32_t>(grains_)) * 180,
                       kGrainLength);
        return true;
    });
}

}  // namespace stations::roll
