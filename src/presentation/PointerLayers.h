#pragma once
// Drawing layers of the tutorial pointers: the spotlight darkens the scene, the pointers are
// drawn above it. Scene builders may move them.
namespace presentation {

inline constexpr int kSpotlightLayer = 90;
inline constexpr int kPointerLayer = 100;

}  // namespace presentation
