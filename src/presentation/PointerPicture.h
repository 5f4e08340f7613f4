#pragma once
// The picture every tutorial pointer is made of: a glyph drawn on the pointer layer with the
// looping motions of PointerAnimation, made hidden under its pointer object.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/PointerAnimation.h"

namespace presentation {

inline constexpr float kFingerSize = 1.6f;  // world units of the tapping finger

// Where a finger picture of `size` sits under its pointer object so that the tip of the
// upright finger glyph ("👆") lies on the object's point and the hand hangs below it.
[[nodiscard]] inline engine::Vec3 FingertipBelow(float size) {
    return {0.15f, -size * 0.45f, 0};
}

// A hidden child `name` of `parent` drawing `glyph` in a `size` box on the pointer layer.
PointerAnimation& MakePointerPicture(engine::GameObject& parent, const char* name,
                                     const char* glyph, float size);

}  // namespace presentation
