#include "presentation/ShownPointers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace presentation {

namespace {

// Fainter than this, a child does not see the hand.
constexpr float kSeenAlpha = 0.25f;
// Smaller than this on screen it points at nothing: the guiding hands are 130 px and more,
// while a hand of icon size is a button's label ("👆 选这个") or one popping in from nothing.
constexpr float kSeenPixels = 80.0f;
// A plain shape at least this opaque drawn over the hand's middle hides it (a panel, a cover);
// a dimming veil does not.
constexpr float kCoverAlpha = 0.9f;

// The pointing fingers only: open and pinching hands are the figures of tools and cooks.
constexpr std::array<std::string_view, 6> kHandGlyphs = {"👆", "👇", "👈", "👉", "☝", "☝️"};

struct Frame {
    engine::Vec2 view;
    engine::Vec2 camera;
    float pixelsPerUnit;

    [[nodiscard]] engine::Vec2 ToScreen(engine::Vec2 world) const {
        return {(world.x - camera.x) * pixelsPerUnit + view.x / 2,
                -(world.y - camera.y) * pixelsPerUnit + view.y / 2};
    }
};

bool Inside(const engine::ClipRect& clip, engine::Vec2 p) {
    return !clip.enabled ||
           (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.w && p.y <= clip.y + clip.h);
}

// True when `item` is an opaque plain shape over `p` (a point in the item's space).
bool Covers(const engine::DrawItem& item, engine::Vec2 p) {
    if (item.kind != engine::DrawKind::Shape || item.color.a < kCoverAlpha) return false;
    if (item.size.x <= 0 || item.size.y <= 0 || !Inside(item.clip, p)) return false;
    const engine::Vec2 local = item.transform.Inverse().Apply(p);
    const engine::Vec2 unit{local.x / item.size.x, local.y / item.size.y};
    switch (item.shape) {
        case engine::ShapeKind::Rect:
        case engine::ShapeKind::RoundedRect:
            return std::fabs(unit.x) <= 0.5f && std::fabs(unit.y) <= 0.5f;
        case engine::ShapeKind::Circle:
            return unit.Length() <= 0.5f;
        default:
            return false;  // triangles and outlines leave room around them
    }
}

}  // namespace

bool IsPointingHandGlyph(const std::string& glyph) {
    return std::find(kHandGlyphs.begin(), kHandGlyphs.end(), glyph) != kHandGlyphs.end();
}

std::vector<ShownHand> ShownHands(const engine::DrawList& list) {
    const Frame frame{list.viewPixels, list.cameraCenter,
                      list.viewPixels.y / (2 * list.cameraHalfHeight)};
    const std::vector<const engine::DrawItem*> sorted = list.Sorted();
    std::vector<ShownHand> hands;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const engine::DrawItem& item = *sorted[i];
        if (item.kind != engine::DrawKind::Glyph || !IsPointingHandGlyph(item.text)) continue;
        if (item.color.a < kSeenAlpha) continue;
        const engine::Vec2 centre = item.transform.Apply({0, 0});
        if (!Inside(item.clip, centre)) continue;
        const bool world = item.space == engine::DrawSpace::World;
        const float size = std::max(item.transform.ApplyVector({item.size.x, 0}).Length(),
                                    item.transform.ApplyVector({0, item.size.y}).Length()) *
                           (world ? frame.pixelsPerUnit : 1.0f);
        const engine::Vec2 screen = world ? frame.ToScreen(centre) : centre;
        if (size < kSeenPixels) continue;
        if (screen.x < 0 || screen.y < 0 || screen.x > list.viewPixels.x ||
            screen.y > list.viewPixels.y)
            continue;
        // Everything after it in drawing order is drawn over it.
        const bool covered = std::any_of(sorted.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                         sorted.end(), [&](const engine::DrawItem* above) {
                                             const bool aboveWorld =
                                                 above->space == engine::DrawSpace::World;
                                             return Covers(*above, aboveWorld ? centre : screen);
                                         });
        if (!covered) hands.push_back({item.text, screen, size});
    }
    return hands;
}

}  // namespace presentation
