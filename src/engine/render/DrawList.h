#pragma once
// What a frame draws: a flat list of items that sprites, polylines, particles and widgets
// submit and the platform renderer consumes. World items are drawn through the main camera,
// screen items (interface widgets, covers) in logical pixels of the design view (View.h)
// above the world. Within a space items are drawn by (layer, order, submission).
//
// Orientation: world space has y up (world units), screen space has y down (pixels, origin top
// left). Pictures (glyphs, texts, render targets) and triangles come out upright when the
// transform has a positive scale in either space; a negative x or y scale mirrors them.
// Polygon and polyline points are item-local coordinates in the space's own axes, scaled by
// `size` like the unit square.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class RenderTarget;

enum class DrawKind { Glyph, Shape, Text, Polyline, RenderTarget };
enum class ShapeKind { Rect, RoundedRect, Circle, Triangle, Polygon };
enum class DrawSpace { World, Screen };

struct ClipRect {
    bool enabled = false;
    float x = 0, y = 0, w = 0,
          h = 0;  // in the item's space (world units or pixels), x/y = min corner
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
    // Glyph: one emoji or character, fitted into the box keeping its aspect; Text: a UTF-8
    // string drawn in the CJK font ('\n' breaks lines), vertically centred in the box.
    std::string text;
    float fontPixels = 48;  // text height in logical pixels (screen) or world units * 100 (world)
    int align = 0;          // text: -1 left, 0 centre, 1 right edge of the box
    ShapeKind shape = ShapeKind::Rect;
    float cornerRadius = 0;    // fraction of the smaller side
    std::vector<Vec2> points;  // polygon / polyline in item-local coordinates
    float lineWidth = 0.05f;   // polyline width in units of the space (not scaled by `transform`)
    bool closed = false;
    int renderTarget = -1;  // DrawKind::RenderTarget: RenderTarget::id(), see UseRenderTarget
    ClipRect clip;
};

class DrawList {
  public:
    void Add(DrawItem item) { items_.push_back(std::move(item)); }
    void Clear() {
        items_.clear();
        renderTargets_.clear();
    }
    [[nodiscard]] const std::vector<DrawItem>& items() const { return items_; }
    [[nodiscard]] std::vector<DrawItem>& items() { return items_; }
    // Items in drawing order: world before screen, then layer, order and submission.
    [[nodiscard]] std::vector<const DrawItem*> Sorted() const;
    Color clearColor = Color::Hex(0xFFF4E0);
    // Camera of the world space: centre and half height in world units.
    Vec2 cameraCenter{0, 0};
    float cameraHalfHeight = 5.4f;
    // The design view of the frame in logical pixels (View.h): the renderer's logical size.
    Vec2 viewPixels{1920, 1080};

    // Makes a render target's picture available to this frame's RenderTarget items.
    void UseRenderTarget(std::shared_ptr<const RenderTarget> target);
    [[nodiscard]] const RenderTarget* FindRenderTarget(int id) const;
    [[nodiscard]] const std::vector<std::shared_ptr<const RenderTarget>>& renderTargets() const {
        return renderTargets_;
    }

  private:
    std::vector<DrawItem> items_;
    std::vector<std::shared_ptr<const RenderTarget>> renderTargets_;
};

}  // namespace engine
