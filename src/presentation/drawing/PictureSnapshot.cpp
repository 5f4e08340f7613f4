/*
 * Flattens object trees into ordered lists of draw items and paints them into a new render target
 * sized to fit. CollectDrawItems gathers the sprites below a root, sorts them and makes their
 * items, replacing a render target sprite by its stamps. BoundsOf measures such a list.
 * SnapshotPicture joins the lists of several roots, measures the result, adds a margin and paints,
 * moving the items out as it goes.
 */
#include "presentation/drawing/PictureSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/SpriteRenderer.h"

namespace presentation {

namespace {

using engine::Affine2D;
using engine::DrawItem;
using engine::Vec2;

// A sprite with its object's depth and id, read once while gathering so that sorting need not go
// back to the object.
struct Part {
    const engine::SpriteRenderer* sprite;
    float z;
    std::uint64_t id;
};

// Every shown sprite below `object`; `object` itself counts as shown.
void Gather(const engine::GameObject& object, bool isRoot, std::vector<Part>& parts) {
    // Leaving here skips the whole subtree, so children of an inactive object are not gathered
    // even when active themselves.
    if (!isRoot && (!object.activeSelf() || object.destroyPending())) return;
    for (const auto& component : object.components()) {
        const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component.get());
        if (sprite && sprite->enabled())
            parts.push_back({sprite, object.transform().position().z, object.id()});
    }
    for (const engine::GameObject* child : object.children()) Gather(*child, false, parts);
}

engine::Color Times(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A render target sprite: its own stamps, carried from its picture's view into the sprite's box.
void AddStamps(const engine::SpriteRenderer& sprite, const DrawItem& item,
               std::vector<DrawItem>& out) {
    const engine::RenderTarget* target = sprite.renderTarget.get();
    if (!target || target->viewSize().x <= 0 || target->viewSize().y <= 0) return;
    const Vec2 scale{item.size.x / target->viewSize().x, item.size.y / target->viewSize().y};
    // Moves the view's centre to the origin and scales the view to the sprite's size. For a view 4
    // wide centred on x = 1 and a sprite 2 wide, the scale is 0.5 and the shift -0.5, so the
    // view's right edge at 3 lands on 1, half the sprite's width.
    const Affine2D view{scale.x,
                        0,
                        0,
                        scale.y,
                        -target->viewCenter().x * scale.x,
                        -target->viewCenter().y * scale.y};
    const Affine2D toWorld = item.transform * view;
    for (DrawItem stamp : target->stamps()) {
        stamp.transform = toWorld * stamp.transform;
        // The sprite's own tint and alpha carry over to each stamp, so a half-transparent sprite
        // yields half-transparent stamps.
        stamp.color = Times(stamp.color, item.color);
        stamp.clip = {};
        out.push_back(std::move(stamp));
    }
}

void Extend(Vec2 p, Vec2& lo, Vec2& hi) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
}

void ExtendByItem(const DrawItem& item, Vec2& lo, Vec2& hi) {
    // Polylines do not count towards the box.
    if (item.kind == engine::DrawKind::Polyline) return;
    if (item.kind == engine::DrawKind::Shape && item.shape == engine::ShapeKind::Polygon) {
        for (Vec2 p : item.points)
            Extend(item.transform.Apply({p.x * item.size.x, p.y * item.size.y}), lo, hi);
        return;
    }
    const Vec2 h = item.size * 0.5f;
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        Extend(item.transform.Apply(corner), lo, hi);
}

}  // namespace

Vec2 Snapshot::FitInto(float longSide) const {
    const float longer = std::max(worldSize.x, worldSize.y);
    // Without an extent there is no ratio to keep, so a square comes back. Otherwise a 4 by 2
    // picture fitted into 100 gives 100 by 50.
    if (longer <= 0) return {longSide, longSide};
    return worldSize * (longSide / longer);
}

std::vector<DrawItem> CollectDrawItems(const engine::GameObject& root) {
    std::vector<Part> parts;
    Gather(root, true, parts);
    // As the frame stacks them: layer, order, farther first, then creation.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
        // Depth is negated to put larger z first: 3 and 1 compare as -3 and -1, so the sprite at 3
        // is painted earlier and lies beneath.
        return std::tuple(a.sprite->sortingLayer, a.sprite->sortingOrder, -a.z, a.id) <
               std::tuple(b.sprite->sortingLayer, b.sprite->sortingOrder, -b.z, b.id);
    });
    std::vector<DrawItem> items;
    for (const Part& part : parts) {
        const engine::SpriteRenderer& sprite = *part.sprite;
        if (sprite.color.a <= 0) continue;
        if (sprite.kind == engine::SpriteRenderer::Kind::Glyph && sprite.glyph.empty()) continue;
        if (sprite.kind == engine::SpriteRenderer::Kind::Text && sprite.text.empty()) continue;
        DrawItem item = sprite.MakeDrawItem();
        item.clip = {};
        if (sprite.kind == engine::SpriteRenderer::Kind::RenderTarget)
            AddStamps(sprite, item, items);
        else
            items.push_back(std::move(item));
    }
    return items;
}

PictureBox BoundsOf(const std::vector<DrawItem>& items) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // The box starts inside out, so the first point sets both corners; with no points it stays
    // that way and an empty default is returned.
    PictureBox box{{kFar, kFar}, {-kFar, -kFar}};
    for (const DrawItem& item : items) ExtendByItem(item, box.lo, box.hi);
    return box.empty() ? PictureBox{} : box;
}

PictureBox BoundsOf(const engine::GameObject& root) {
    return BoundsOf(CollectDrawItems(root));
}

Snapshot SnapshotPicture(const std::vector<const engine::GameObject*>& roots, int longSidePixels,
                         float marginFraction) {
    std::vector<DrawItem> items;
    // Each root is sorted on its own, so the pictures of later roots paint over those of earlier
    // ones, whatever their layers.
    for (const engine::GameObject* root : roots) {
        if (!root) continue;
        std::vector<DrawItem> more = CollectDrawItems(*root);
        items.insert(items.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    const PictureBox box = BoundsOf(items);
    Snapshot shot;
    // With nothing to measure, the snapshot goes back without a picture having been made.
    if (box.empty()) return shot;
    const Vec2 lo = box.lo, hi = box.hi;
    // The margin is a share of the longer side, added on all four sides. A 4 by 2 box with 0.1
    // gets 0.4 and becomes 4.8 by 2.8; at 480 pixels for the long side that is 100 per unit, hence
    // 480 by 280.
    const float margin = std::max(hi.x - lo.x, hi.y - lo.y) * marginFraction;
    shot.worldSize = hi - lo + Vec2{2 * margin, 2 * margin};
    const float perUnit =
        static_cast<float>(longSidePixels) / std::max(shot.worldSize.x, shot.worldSize.y);
    // At least one pixel is kept, since a very thin picture could round to zero.
    const int w = std::max(1, static_cast<int>(std::lround(shot.worldSize.x * perUnit)));
    const int h = std::max(1, static_cast<int>(std::lround(shot.worldSize.y * perUnit)));
    shot.picture = std::make_shared<engine::RenderTarget>(
        w, h, (lo + hi) * 0.5f, shot.worldSize,
        std::max(engine::RenderTarget::kMaxKeptStamps, items.size()));
    for (DrawItem& item : items) shot.picture->Paint(std::move(item));
    return shot;
}

}  // namespace presentation
