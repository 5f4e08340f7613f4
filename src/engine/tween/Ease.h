#pragma once
// Easing curves of tweens: each maps progress 0..1 to an eased fraction with f(0) = 0 and
// f(1) = 1 (Back and Elastic overshoot in between). Tweens use kDefaultEase unless told
// otherwise, the default of the common tweening libraries.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for progress `t` (clamped to 0..1).
[[nodiscard]] float EaseValue(Ease ease, float t);

}  // namespace engine
