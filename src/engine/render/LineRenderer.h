#pragma once
// A polyline (the fishing line, aim lines): points in world units, or in the object's local
// units when `useWorldSpace` is off. The width is in world units whatever the object's scale.
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    std::vector<Vec2> points;
    bool useWorldSpace = true;
    float width = 0.05f;  // world units
    Color color = kWhite;
    bool closed = false;  // joins the last point back to the first

    void SetPositionCount(int count) {
        points.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
    }
    [[nodiscard]] int positionCount() const { return static_cast<int>(points.size()); }
    // Out-of-range indexes are ignored (a content slip must not crash the scene).
    void SetPosition(int index, Vec3 position);
    [[nodiscard]] Vec3 GetPosition(int index) const;

    void Submit(DrawList& frame) const override;
};

}  // namespace engine
