/*
 * Holds a list of 2D points and submits it as a single world-space polyline item; fewer than two
 * points, zero alpha or no width submit nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) return;
    // The z is dropped here, so GetPosition returns it as 0.
    points[static_cast<std::size_t>(index)] = position.xy();
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return {points[static_cast<std::size_t>(index)], 0};
}

void LineRenderer::Submit(DrawList& frame) const {
    if (points.size() < 2 || color.a <= 0.0f || width <= 0.0f) return;
    DrawItem item;
    item.kind = DrawKind::Polyline;
    item.space = DrawSpace::World;
    item.layer = sortingLayer;
    item.order = sortingOrder;
    // World-space points skip the object's matrix, so moving the object leaves the line in place.
    if (!useWorldSpace) item.transform = transform().WorldMatrix();
    item.color = color;
    item.points = points;
    item.lineWidth = width;
    item.closed = closed;
    frame.Add(std::move(item));
}

}  // namespace engine
