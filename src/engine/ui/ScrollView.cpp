/*
 * Moves a content object behind a viewport. Drag events place the content directly from the
 * pointer, while LateUpdate glides or springs it once the drag is over, measures its speed during
 * a drag and reports changes of position. Both paths ask CalculateOffset how far the content has
 * left its limits and write through SetContentPosition, which leaves locked axes alone. The
 * velocity measured while dragging is what carries the content on after release.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// Picks x for axis 0 and y for any other, so the loops below can treat both directions alike.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance of elastic content pulled past its end: the further, the harder.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below the view size: 100 past the end of a 500 view gives
    // about 50. The sign of the pull is kept.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step has reached or crossed the target from the side it began on; snapping
    // there prevents a swing to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

void ScrollView::Awake() {
    if (!gameObject().GetComponent<Widget>()) gameObject().AddComponent<Widget>();
}

// Drops the drag and the glide, so the view is at rest when enabled again and OnDrag ignores moves
// until a new drag begins.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = {};
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    const auto* w = gameObject().GetComponent<Widget>();
    if (!w) return {};
    return {w->rectMin(), w->rectMin() + w->sizePixels};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    GameObject* c = content.get();
    if (!c) return {};
    const Transform& t = c->transform();
    // The content's local position is compared with the view's rect as it stands, with no
    // conversion between the two; rotation is not considered.
    const Vec2 pos = t.localPosition.xy();
    Vec2 size{}, pivot{0.5f, 0.5f};
    if (const auto* w = c->GetComponent<Widget>()) {
        size = {w->sizePixels.x * std::fabs(t.localScale.x),
                w->sizePixels.y * std::fabs(t.localScale.y)};
        pivot = w->pivot;
    }
    Vec2 min{pos.x - pivot.x * size.x, pos.y - pivot.y * size.y};
    const Bounds view = ViewBounds();
    for (int a = 0; a < 2; ++a) {
        const float excess = Axis(view.size(), a) - Axis(size, a);
        // With a view of 500, content of 300 and a pivot of 1, min drops by 200 and size becomes
        // 500, so the edge at the pivot stays put.
        if (excess > 0) {
            // Short content behaves as if it were as large as the viewport around its pivot.
            Axis(min, a) -= excess * Axis(pivot, a);
            Axis(size, a) = Axis(view.size(), a);
        }
    }
    return {min, min + size};
}

// Returns the shift that would close a gap between content and view after moving by delta, or zero
// when there is none. ContentBounds is at least as large as the view, so a gap can open on one
// side of an axis only.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        // For a view of 0 to 500 and content of 0 to 800, a delta of 30 gives minOffset -30, which
        // pulls the content back. A delta of -350 leaves its far edge at 450, so maxOffset is 50.
        const float minOffset = Axis(view.min, a) - (Axis(c.min, a) + Axis(delta, a));
        const float maxOffset = Axis(view.max, a) - (Axis(c.max, a) + Axis(delta, a));
        if (minOffset < -0.001f)
            Axis(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, a) = maxOffset;
    }
    return offset;
}

Vec2 ScrollView::ContentPosition() const {
    GameObject* c = content.get();
    return c ? c->transform().localPosition.xy() : Vec2{};
}

void ScrollView::SetContentPosition(Vec2 position) {
    GameObject* c = content.get();
    if (!c) return;
    Vec3& p = c->transform().localPosition;
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
}

Vec2 ScrollView::PointerLocal(const PointerEventData& e) const {
    return Widget::ObjectCanvasMatrix(gameObject())
        .Inverse()
        .Apply(Canvas::ScreenToCanvas({e.x, e.y}));
}

// Gives 0 when the min edges (left, bottom) meet and 1 when the max edges do. An axis with nothing
// hidden reads 0, and content pulled past an end reads outside 0 to 1.
Vec2 ScrollView::normalizedPosition() const {
    Vec2 n{};
    if (!content) return n;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        const float hidden = Axis(c.size(), a) - Axis(view.size(), a);
        if (hidden > 0.001f) Axis(n, a) = (Axis(view.min, a) - Axis(c.min, a)) / hidden;
    }
    return n;
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    Vec2 pos = ContentPosition();
    for (int a = 0; a < 2; ++a) {
        const float hidden = Axis(c.size(), a) - Axis(view.size(), a);
        if (hidden <= 0.001f) continue;
        // With 300 hidden, a view min of 0 and a wanted 0.5, the content's min edge belongs at
        // -150. Moving by the difference from the present edge makes the pivot irrelevant.
        const float wantedMin = Axis(view.min, a) - Clamp01(Axis(normalized, a)) * hidden;
        Axis(pos, a) += wantedMin - Axis(c.min, a);
    }
    SetContentPosition(pos);
    velocity = {};
}

void ScrollView::OnInitializePotentialDrag(const PointerEventData&) {
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // From where the finger went down: the content sticks to the finger from the first pixel.
    PointerEventData press = e;
    press.x = e.pressX;
    press.y = e.pressY;
    pointerStart_ = PointerLocal(press);
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    // Measured from the start of the drag and not from the last event, so limits applied on the
    // way do not build up an error.
    const Vec2 pointerDelta = PointerLocal(e) - pointerStart_;
    Vec2 position = contentStart_ + pointerDelta;
    const Vec2 offset = CalculateOffset(position - ContentPosition());
    // Adding the offset puts the content exactly at its limit; elastic movement then gives part of
    // the pull back. Pulled 100 past a 500 view, it rests about 50 past.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        for (int a = 0; a < 2; ++a)
            if (Axis(offset, a) != 0)
                Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(view.size(), a));
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // Unscaled time keeps scrolling alive while the game's time scale is 0. The check below also
    // protects the division by dt further down.
    const float dt = Engine::Get().clock().unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 position = ContentPosition();
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        for (int a = 0; a < 2; ++a) {
            if ((a == 0 && !horizontal) || (a == 1 && !vertical)) {
                Axis(velocity, a) = 0;
                continue;
            }
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float speed = Axis(velocity, a);
                Axis(position, a) = SmoothDamp(
                    Axis(position, a), Axis(position, a) + Axis(offset, a), speed, elasticity, dt);
                // Below 1 pixel per second the speed counts as rest, which lets the outer
                // condition become false and the work stop.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity, a) = speed;
            } else if (inertia) {
                // Raising the rate to the power dt makes the decay independent of frame rate: at a
                // rate of 0.1, a speed of 1000 falls to 100 after one second.
                float v = Axis(velocity, a) * std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(velocity, a) = v;
                Axis(position, a) += v * dt;
            } else {
                Axis(velocity, a) = 0;
            }
        }
        // Checks the new position before it is written, so a clamped view never shows the glide's
        // overshoot.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    const Vec2 now = ContentPosition();
    if (dragging_ && inertia && hasPrev_) {
        const Vec2 newVelocity = (now - prevPosition_) / dt;
        // Blends towards the measured speed to smooth out jitter: about a sixth of the way at 60
        // frames per second, and fully for frames of 0.1 s or longer.
        const float k = Clamp01(dt * 10);
        velocity = velocity + (newVelocity - velocity) * k;
    }
    // Compares positions and not causes, so moves made by SetNormalizedPosition are reported too.
    // The first difference found only sets the baseline; listeners hear of the changes after it.
    if (now != prevPosition_) {
        const bool first = !hasPrev_;
        prevPosition_ = now;
        hasPrev_ = true;
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
