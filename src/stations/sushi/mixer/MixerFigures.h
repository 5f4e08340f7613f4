#pragma once
// The looks of the mixer scene: the blender with its jar, lid, contents, crank and turn marks,
// and its clips "Idle2" (waiting, lid off), "LidOn", "BlendHandleRotate" (one clockwise turn of
// the crank, the dough swirling with it) and "Idle" (done); the bowl of flour with "Idle" and
// "Pour". Sizes in world units.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace stations::mixer {

inline constexpr int kMixerLayer = 1;
inline constexpr float kLidOnSeconds = 0.8f;
inline constexpr float kPourSeconds = 1.2f;

// The blender (its root at the middle of the jar) with the trigger area of its jar; its
// crank's hub at `crankHub` from the root, the arm `armLength` long.
engine::GameObject& BuildBlender(engine::Vec3 at, engine::Vec2 crankHub, float armLength);
// The bowl of flour and water, with its touch area.
engine::GameObject& BuildBowl(engine::Vec3 at);

}  // namespace stations::mixer
