/*
 * Spreads the pictures evenly on a circle around the widget, each moving, growing and fading at
 * once under a shared parent that removes them together.
 */
#include "minigames/dodge/UIStarBurst.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "presentation/SelfDestroyingEffect.h"
#include "presentation/UIBuild.h"

namespace minigames::dodge {

void UIStarBurst::PlayOn(engine::GameObject& widget) const {
    auto& burst = presentation::ui::MakeWidget("unlockBurst", widget, {10, 10});
    // The extra 0.1 lets the tweens finish first: 0.8 seconds of flight, removal at 0.9.
    burst.AddComponent<presentation::SelfDestroyingEffect>().delayDestroyTime = seconds + 0.1f;
    for (int i = 0; i < count; ++i) {
        // A full turn in radians shared out: ten stars stand 36 degrees apart, the first flying
        // right.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        auto& star =
            presentation::ui::MakeGlyph("star", burst, {sizePixels, sizePixels}, {}, glyph);
        engine::GameObject& o = star.gameObject();
        engine::Tween::MoveLocal(
            o, {std::cos(angle) * distancePixels, std::sin(angle) * distancePixels, 0}, seconds)
            .SetEase(engine::Ease::OutCubic);
        engine::Tween::Scale(o, 1.4f, seconds);
        engine::Tween::Fade(star, 0, seconds).SetEase(engine::Ease::InQuad);
    }
}

}  // namespace minigames::dodge
