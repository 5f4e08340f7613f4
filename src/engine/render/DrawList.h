#pragma once
// What a frame draws: a flat list of items that sprites, polylines, particles and widgets
// submit and the platform renderer consumes. World items are drawn through the main camera,
// screen items (interface widgets, covers) in logical pixels of the 1920 x 1080 design view
// above the world. Within a space items are drawn by (layer, order, submission).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

enum class DrawKind { Glyph, Shape, Text, Polyline, RenderTarget };
enum class ShapeKind { Rect, RoundedRect, Circle, Triangle, Polygon };
enum class DrawSpace { World, Screen };

struct ClipRect {
    bool enabled = false;
    float x = 0, y = 0, w = 0, h = 0;  // in the item's space (world units or pixels), x/y = min corner
};

struct DrawItem {
    DrawKind kind = DrawKind::Shape;
    DrawSpace space = DrawSpace::World;
    int layer = 0;
    int order = 0;
    // Maps the item's unit square (centred, -0.5..0.5 on both axes) scaled by `size` into space.
    Affine2D transform;
    Vec2 size{1, 1};
    Color color = kWhite;
    // Glyph: one emoji or character; Text: a UTF-8 string drawn in the CJK font.
    std::string text;
    float fontPixels = 48;    // text height in logical pixels (screen) or world units * 100 (world)
    int align = 0;            // text: -1 left, 0 centre, 1 right
    ShapeKind shape = ShapeKind::Rect;
    float cornerRadius = 0;   // fraction of the smaller side
    std::vector<Vec2> points; // polygon / polyline in item-local coordinates
    float lineWidth = 0.05f;
    bool closed = false;
    int renderTarget = -1;    // DrawKind::RenderTarget: id in the render target registry
    ClipRect clip;
};

class DrawList {
public:
    void Add(DrawItem item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }
    [[nodiscard]] const std::vector<DrawItem>& items() const { return items_; }
    [[nodiscard]] std::vector<DrawItem>& items() { return items_; }
    // Items in drawing order: world before screen, then layer, order and submission.
    [[nodiscard]] std::vector<const DrawItem*> Sorted() const;
    Color clearColor = Color::Hex(0xFFF4E0);
    // Camera of the world space: centre and half height in world units.
    Vec2 cameraCenter{0, 0};
    float cameraHalfHeight = 5.4f;

private:
    std::vector<DrawItem> items_;
};

}  // namespace engine
