/*
 * Maps a collider's geometry into body space and fills a ShapeList with either one circle or a set
 * of polygons. An outline passes through duplicate removal and a winding fix, then goes either
 * through the hull path, if convex, or through ear clipping. Both paths end in AddConvex, which
 * filters each piece before Box2D sees it. The helpers share no state, but their order matters,
 * since the later ones rely on counter-clockwise input.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_internal {

namespace {

// Box2D welds corners closer than half its linear slop (0.0025); staying well above that keeps
// every outline we hand over valid.
constexpr float kWeldDistance = 0.005f;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 1e-3f;

// Shoelace sum, positive for counter-clockwise outlines: the unit square (0,0), (1,0), (1,1),
// (0,1) gives (0 + 1 + 1 + 0) / 2 = 1.
float SignedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const Vec2 p = pts[i], q = pts[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

bool Close(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < kWeldDistance * kWeldDistance;
}

// Drops repeated corners (also across the wrap-around).
void RemoveDuplicates(std::vector<Vec2>& pts) {
    // Each point is compared with the last one kept, not with its original neighbour, so a run of
    // tiny steps is thinned out instead of surviving whole.
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (Vec2 p : pts)
        if (out.empty() || !Close(out.back(), p)) out.push_back(p);
    while (out.size() > 1 && Close(out.front(), out.back())) out.pop_back();
    pts.swap(out);
}

// Andrew's monotone chain, counter-clockwise, without collinear corners.
std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The second pass builds the upper chain from right to left; `lower` stops it from popping
    // corners of the finished lower chain.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is a repeat.
    hull.resize(k - 1);
    return hull;
}

// The small negative tolerance lets nearly straight corners count as convex despite rounding.
bool IsConvex(const std::vector<Vec2>& ccw) {
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < -1e-6f) return false;
    return true;
}

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise outline.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> poly) {
    std::vector<std::vector<Vec2>> tris;
    // Each round removes one corner or leaves the loop, so this bound is only a backstop.
    std::size_t guard = poly.size() * poly.size() + 8;
    while (poly.size() > 3 && guard-- > 0) {
        const std::size_t n = poly.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            const float turn = Cross(a, b, c);
            if (turn < 0) continue;  // reflex corner
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                const Vec2 p = poly[j];
                // Compared by value, so another corner at the same position as a triangle corner
                // does not block the ear.
                if (p == a || p == b || p == c) continue;
                if (PointInTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            if (turn > 0) tris.push_back({a, b, c});  // a straight corner just goes away
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was cut so far
    }
    if (poly.size() == 3) tris.push_back(poly);
    return tris;
}

// A convex counter-clockwise piece of at most b2_maxPolygonVertices corners.
void AddConvex(const std::vector<Vec2>& piece, ShapeList& out) {
    if (piece.size() < 3 || piece.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return;
    // The area is signed, so a clockwise piece would be dropped here as well.
    if (SignedArea(piece) < kMinArea) return;
    for (std::size_t i = 0; i < piece.size(); ++i)
        for (std::size_t j = i + 1; j < piece.size(); ++j)
            if (Close(piece[i], piece[j])) return;
    b2Vec2 v[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < piece.size(); ++i) v[i].Set(piece[i].x, piece[i].y);
    b2PolygonShape shape;
    shape.Set(v, static_cast<int32>(piece.size()));
    out.polygons.push_back(shape);
}

void AddOutline(std::vector<Vec2> pts, ShapeList& out) {
    RemoveDuplicates(pts);
    if (pts.size() < 3) return;
    // A mirroring transform reverses the winding, and the convexity test and ear clipping both
    // need counter-clockwise order.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (IsConvex(pts)) {
        // The hull drops collinear corners, which would otherwise count towards the vertex limit.
        const std::vector<Vec2> hull = ConvexHull(pts);
        if (hull.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
            AddConvex(hull, out);
            return;
        }
        // A fan of convex pieces sharing corner 0.
        const std::size_t step = static_cast<std::size_t>(b2_maxPolygonVertices) - 2;
        // Neighbouring pieces share an edge from corner 0. With a limit of 8 the step is 6, so a
        // hull of 10 corners gives 0, 1 to 7 and then 0, 7, 8, 9.
        for (std::size_t first = 1; first + 1 < hull.size(); first += step) {
            std::vector<Vec2> piece{hull[0]};
            for (std::size_t i = first; i < hull.size() && i <= first + step; ++i)
                piece.push_back(hull[i]);
            AddConvex(piece, out);
        }
        return;
    }
    for (auto& tri : Triangulate(pts)) AddConvex(tri, out);
}

}  // namespace

void BuildShapes(const ColliderGeometry& geometry, const Affine2D& toBody, ShapeList& out) {
    // Cleared first, so a reused list holds no old shapes and an early return leaves it empty.
    out.hasCircle = false;
    out.polygons.clear();
    if (geometry.circle) {
        const float sx = std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b);
        const float sy = std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d);
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 scaled by 2 and
        // 3 becomes 1.5.
        const float radius = std::fabs(geometry.radius) * std::max(sx, sy);
        // Written as a negated comparison so that NaN is rejected too.
        if (!(radius >= kMinRadius) || !std::isfinite(radius)) return;
        const Vec2 c = toBody.Apply(geometry.center);
        out.circle.m_p.Set(c.x, c.y);
        out.circle.m_radius = radius;
        out.hasCircle = true;
        return;
    }
    std::vector<Vec2> pts;
    pts.reserve(geometry.outline.size());
    for (Vec2 p : geometry.outline) {
        const Vec2 q = toBody.Apply(p);
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
        pts.push_back(q);
    }
    AddOutline(std::move(pts), out);
}

}  // namespace engine::physics_internal
