#pragma once
// The looks of the noodle machine station: the machine with its pressing and cutting
// animations, the strand, the cut portion and the bowls. Sizes in world units.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"

namespace stations::noodlemachine {

inline constexpr int kCounterLayer = 0;
inline constexpr int kMachineLayer = 2;
inline constexpr int kNoodleLayer = 4;  // strands and portions, over the bowls' backs
inline constexpr int kBowlFrontLayer = 5;
inline constexpr int kCueLayer = 6;           // the hourglass over everything
inline constexpr float kMakeSeconds = 0.8f;   // one turn of the crank
inline constexpr float kCutSeconds = 1.2f;    // one chop at normal speed
inline constexpr float kStrandLength = 3.0f;  // at scale 1
inline constexpr float kStrandStartScale = 0.5f;
inline constexpr engine::Vec3 kWaitCueOffset{1.6f, 1.7f, 0};  // the hourglass, from the outlet

// The machine at `at`, with "makenoodle" (the crank turns, the dough sinks) and "cut" (the
// blade chops across the outlet, which lies at kOutletOffset from the machine).
inline constexpr engine::Vec3 kOutletOffset{2.5f, -1.0f, 0};
engine::SkeletonAnimation& BuildMachine(engine::Vec3 at);
// A strand at the world point `outlet`, growing to the right as its scale x grows.
engine::GameObject& BuildStrand(engine::Vec3 outlet);
// A cut portion (an Animator whose "state" 0 gathers the cut strand into a bundle).
engine::GameObject& BuildCutPortion();
// An empty bowl; its position is where a portion lands.
engine::GameObject& BuildBowl(const std::string& name, engine::Vec3 at);

}  // namespace stations::noodlemachine
