#pragma once
// Triangles for the plain shapes of a frame. Box shapes are built in the picture frame of an
// item (centred on 0, x right, y down, the box `size` wide and high); polylines directly in
// pixels so their width is exact. The renderer maps the positions and draws the triangles.
#include <vector>

#include "engine/Math.h"

namespace platform {

struct Mesh {
    std::vector<engine::Vec2> positions;
    std::vector<int> indices;  // three per triangle
    void Clear() {
        positions.clear();
        indices.clear();
    }
};

void AppendRect(Mesh& mesh, engine::Vec2 size);
// `cornerFraction` of the smaller side, at most half of it.
void AppendRoundedRect(Mesh& mesh, engine::Vec2 size, float cornerFraction, int segmentsPerCorner);
void AppendEllipse(Mesh& mesh, engine::Vec2 size, int segments);
// Apex at the top middle of the box, base along its bottom.
void AppendTriangle(Mesh& mesh, engine::Vec2 size);
// Any simple polygon, either winding (ear clipping); a self-crossing outline still gives a
// fan rather than nothing.
void AppendPolygon(Mesh& mesh, const std::vector<engine::Vec2>& points);
// A line of `width` through `points`, with round joins once it is a few pixels wide.
void AppendPolyline(Mesh& mesh, const std::vector<engine::Vec2>& points, float width, bool closed);

// Segments for a curve of this radius in pixels: smooth without waste.
[[nodiscard]] int CurveSegments(float radiusPixels);

}  // namespace platform
