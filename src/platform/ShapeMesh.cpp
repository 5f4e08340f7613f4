/*
 * Turns rectangles, rounded rectangles, ellipses, polygons and lines into indexed triangles
 * appended to a Mesh. Convex outlines go through Fan, arbitrary polygons are cut up by ear
 * clipping, and lines become one quad per segment with discs at the joints. New indices are offset
 * by the vertex count found on entry, so several shapes can share one mesh and what it already
 * holds stays as it was.
 */
#include "platform/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Vec2;

namespace {

int AddVertex(Mesh& mesh, Vec2 p) {
    mesh.positions.push_back(p);
    return static_cast<int>(mesh.positions.size()) - 1;
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
}

// A convex outline as a fan around its first point.
void Fan(Mesh& mesh, const std::vector<Vec2>& outline) {
    // Fewer than three points enclose nothing, so the mesh is left unchanged.
    if (outline.size() < 3) return;
    const int base = static_cast<int>(mesh.positions.size());
    for (Vec2 p : outline) mesh.positions.push_back(p);
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        AddTriangle(mesh, base, base + i, base + i + 1);
}

// Tests on which side of each edge p lies. Mixed signs mean outside; a zero, for a point on an
// edge line, counts for neither side, so points on the border are inside. Works for both windings
// of a, b, c.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

void Disc(Mesh& mesh, Vec2 centre, float radius, int segments) {
    const int c = AddVertex(mesh, centre);
    const int first = static_cast<int>(mesh.positions.size());
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(mesh, {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    // The modulo joins the last rim vertex back to the first.
    for (int i = 0; i < segments; ++i) AddTriangle(mesh, c, first + i, first + (i + 1) % segments);
}

}  // namespace

// Grows with the square root of the radius: 25 pixels give 5 * 4 = 20 segments. Radii up to 4 stay
// at 8, and from 576 on the result is held at 96. Negative radii count as 0, which keeps them out
// of the square root.
int CurveSegments(float radiusPixels) {
    return std::clamp(static_cast<int>(std::sqrt(std::max(radiusPixels, 0.0f)) * 4.0f), 8, 96);
}

void AppendRect(Mesh& mesh, Vec2 size) {
    const float hx = size.x / 2, hy = size.y / 2;
    Fan(mesh, {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

void AppendRoundedRect(Mesh& mesh, Vec2 size, float cornerFraction, int segmentsPerCorner) {
    const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    // A fraction of 0.25 on a 100 by 40 box gives 0.25 * 2 * 20 = 10, a quarter of the smaller
    // side. At 0.5 the radius is half that side and its straight part vanishes.
    const float r = std::clamp(cornerFraction, 0.0f, 0.5f) * 2.0f * std::min(hx, hy);
    // Also keeps a segment count of zero away from the division below.
    if (r <= 0 || segmentsPerCorner < 1) {
        AppendRect(mesh, size);
        return;
    }
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(4 * (segmentsPerCorner + 1)));
    const Vec2 centres[4] = {
        {hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corners in turn: top right, bottom right, bottom left, top left (y down).
        const float start = (-90.0f + 90.0f * static_cast<float>(corner)) * engine::kDegToRad;
        // Both ends of the arc are included, hence segmentsPerCorner + 1 points per corner; the
        // straight sides arise where one corner's last point meets the next one's first.
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const float a = start + (engine::kPi / 2) * static_cast<float>(i) /
                                        static_cast<float>(segmentsPerCorner);
            outline.push_back(
                {centres[corner].x + std::cos(a) * r, centres[corner].y + std::sin(a) * r});
        }
    }
    Fan(mesh, outline);
}

void AppendEllipse(Mesh& mesh, Vec2 size, int segments) {
    // Three is the least that Fan accepts, and it rules out dividing by zero.
    segments = std::max(segments, 3);
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back({std::cos(a) * size.x / 2, std::sin(a) * size.y / 2});
    }
    Fan(mesh, outline);
}

void AppendTriangle(Mesh& mesh, Vec2 size) {
    Fan(mesh, {{0, -size.y / 2}, {size.x / 2, size.y / 2}, {-size.x / 2, size.y / 2}});
}

// Ear clipping: repeatedly cuts off a convex corner whose triangle holds no other remaining
// corner, until three corners are left. A simple outline of n corners gives n - 2 triangles, so a
// pentagon takes two cuts and the final triangle. The nested scans make it slow for very long
// outlines.
void AppendPolygon(Mesh& mesh, const std::vector<Vec2>& points) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return;
    // Sums to twice the signed area; only its sign and its distance from zero matter here.
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = points[static_cast<std::size_t>(i)],
                   b = points[static_cast<std::size_t>((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    // Returns before any vertex is added, so a collapsed outline leaves no trace in the mesh.
    if (std::fabs(area) < 1e-12f) return;
    const float winding = area > 0 ? 1.0f : -1.0f;
    const int base = static_cast<int>(mesh.positions.size());
    for (Vec2 p : points) mesh.positions.push_back(p);
    // Positions in `points` of the corners not yet cut off, in outline order; adding `base` turns
    // them into mesh indices.
    std::vector<int> left(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) left[static_cast<std::size_t>(i)] = i;
    auto at = [&](int k) {
        return points[static_cast<std::size_t>(left[static_cast<std::size_t>(k)])];
    };
    while (left.size() > 3) {
        const int m = static_cast<int>(left.size());
        bool clipped = false;
        for (int k = 0; k < m; ++k) {
            const int kp = (k + m - 1) % m, kn = (k + 1) % m;
            const Vec2 a = at(kp), b = at(k), c = at(kn);
            // The factor makes a convex corner positive whichever way the outline runs.
            if (Cross(a, b, c) * winding <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                if (j == kp || j == k || j == kn) continue;
                if (InTriangle(at(j), a, b, c)) empty = false;
            }
            if (!empty) continue;
            AddTriangle(mesh, base + left[static_cast<std::size_t>(kp)],
                        base + left[static_cast<std::size_t>(k)],
                        base + left[static_cast<std::size_t>(kn)]);
            // Each cut shortens `left` by one, which is what ends the outer loop. The scan then
            // starts again, since the neighbours' angles have changed.
            left.erase(left.begin() + k);
            clipped = true;
            break;
        }
        if (!clipped) {
            // Not a simple polygon: a fan over what is left beats drawing nothing.
            for (std::size_t i = 1; i + 1 < left.size(); ++i)
                AddTriangle(mesh, base + left[0], base + left[i], base + left[i + 1]);
            return;
        }
    }
    AddTriangle(mesh, base + left[0], base + left[1], base + left[2]);
}

void AppendPolyline(Mesh& mesh, const std::vector<Vec2>& points, float width, bool closed) {
    const std::size_t n = points.size();
    if (n < 2 || width <= 0) return;
    const float h = width / 2;
    // A closed line has one more segment, from the last point back to the first; the modulo below
    // wraps only for that one.
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        const Vec2 d = (b - a).Normalized();
        // Without a direction there is no perpendicular to widen along, so such a segment adds
        // nothing.
        if (d.x == 0 && d.y == 0) continue;
        // Perpendicular to the segment and half the width long: direction (1, 0) with width 4
        // gives (0, 2), so the quad reaches 2 pixels to either side.
        const Vec2 off{-d.y * h, d.x * h};
        const int v0 = AddVertex(mesh, a + off), v1 = AddVertex(mesh, b + off);
        const int v2 = AddVertex(mesh, b - off), v3 = AddVertex(mesh, a - off);
        AddTriangle(mesh, v0, v1, v2);
        AddTriangle(mesh, v0, v2, v3);
    }
    // Round joins hide the notches between segments; too small to see below a few pixels.
    if (width < 3.0f) return;
    const int seg = std::clamp(CurveSegments(h), 8, 24);
    // An open line gets discs only at its inner points, which leaves its two ends cut flat; a
    // closed one gets them at every point.
    const std::size_t first = closed ? 0 : 1, last = closed ? n : n - 1;
    for (std::size_t i = first; i < last; ++i) Disc(mesh, points[i], h, seg);
}

}  // namespace platform
