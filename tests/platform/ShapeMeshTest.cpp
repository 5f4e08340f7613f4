// Triangulated shapes cover exactly their outline's area.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ShapeMesh.h"

using engine::Vec2;

namespace {

// Adds up the triangles' areas without their sign, so winding does not matter but overlaps count
// twice. For the deep notch below, a plain fan from the first point would give 8 + 2 + 4 = 14
// instead of 10 and fail.
float MeshArea(const platform::Mesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.positions[static_cast<std::size_t>(m.indices[i])];
        const Vec2 b = m.positions[static_cast<std::size_t>(m.indices[i + 1])];
        const Vec2 c = m.positions[static_cast<std::size_t>(m.indices[i + 2])];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

TEST(ShapeMeshTest, PolygonsOfEitherWindingFillTheirArea) {
    struct Case {
        std::vector<Vec2> points;
        float area;
    };
    const Case cases[] = {
        {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 2},
        {{{0, 1}, {2, 1}, {2, 0}, {0, 0}}, 2},                  // clockwise
        {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},  // concave L
        {{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 10},         // deep notch
        {{{0, 0}, {1, 0}}, 0},                                  // not a polygon
    };
    // The expected areas come from simple pieces: the L is 3 + 2 = 5, and the notch takes a
    // triangle of 4 * 3 / 2 = 6 out of 16. Two points must add no triangles.
    for (const Case& c : cases) {
        platform::Mesh m;
        platform::AppendPolygon(m, c.points);
        EXPECT_NEAR(MeshArea(m), c.area, 1e-4f);
    }
}

TEST(ShapeMeshTest, BoxShapesFillTheirBox) {
    platform::Mesh m;
    platform::AppendRect(m, {2, 3});
    EXPECT_NEAR(MeshArea(m), 6, 1e-4f);
    // The Append functions add to what the mesh already holds, so without Clear the areas would
    // sum up.
    m.Clear();
    platform::AppendEllipse(m, {2, 2}, 64);
    // An ellipse of size 2 x 2 is a circle of radius 1. A 64-sided polygon inside it has an area
    // of about 3.1365, some 0.005 below pi, hence the wider tolerance.
    EXPECT_NEAR(MeshArea(m), engine::kPi, 0.01f);
    m.Clear();
    platform::AppendRoundedRect(m, {2, 2}, 0.5f, 32);  // corners of the full half side: a circle
    EXPECT_NEAR(MeshArea(m), engine::kPi, 0.01f);
    m.Clear();
    platform::AppendTriangle(m, {2, 2});
    EXPECT_NEAR(MeshArea(m), 2, 1e-4f);
    // Apex at the top of the picture (y down).
    EXPECT_FLOAT_EQ(m.positions[0].y, -1);
}

}  // namespace
