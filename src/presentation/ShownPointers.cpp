#include "presentation/ShownPointers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace presentation {

namespace {

// Fainter than this, a child does not see the hand.
constexpr float kSeenAlpha = 0.25f;
// Smaller than this on screen (a hand popping in from nothing), it is not yet there.
constexpr float kSeenPixels = 24.0f;

// The pointing fingers only: open and pinching hands are the figures of tools and cooks.
constexpr std::array<std::string_view, 6> kHandGlyphs = {"👆", "👇", "👈", "👉", "☝", "☝️"};

}  // namespace

bool IsPointingHandGlyph(const std::string& glyph) {
    return std::find(kHandGlyphs.begin(), kHandGlyphs.end(), glyph) != kHandGlyphs.end();
}

std::vector<ShownHand> ShownHands(const engine::DrawList& frame) {
    std::vector<ShownHand> hands;
    const engine::Vec2 view = frame.viewPixels;
    const float pixelsPerUnit = view.y / (2 * frame.cameraHalfHeight);
    for (const engine::DrawItem& item : frame.items()) {
        if (item.kind != engine::DrawKind::Glyph || !IsPointingHandGlyph(item.text)) continue;
        if (item.color.a < kSeenAlpha) continue;
        const engine::Vec2 centre = item.transform.Apply({0, 0});
        if (item.clip.enabled &&
            (centre.x < item.clip.x || centre.y < item.clip.y ||
             centre.x > item.clip.x + item.clip.w || centre.y > item.clip.y + item.clip.h))
            continue;
        const engine::Vec2 across = item.transform.ApplyVector({item.size.x, 0});
        const engine::Vec2 up = item.transform.ApplyVector({0, item.size.y});
        float size = std::max(across.Length(), up.Length());
        engine::Vec2 screen = centre;
        if (item.space == engine::DrawSpace::World) {
            size *= pixelsPerUnit;
            screen = {(centre.x - frame.cameraCenter.x) * pixelsPerUnit + view.x / 2,
                      -(centre.y - frame.cameraCenter.y) * pixelsPerUnit + view.y / 2};
        }
        if (size < kSeenPixels) continue;
        if (screen.x < 0 || screen.y < 0 || screen.x > view.x || screen.y > view.y) continue;
        hands.push_back({item.text, screen, size});
    }
    return hands;
}

}  // namespace presentation
