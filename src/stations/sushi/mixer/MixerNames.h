#pragma once
// Names, tags and counts of the mixer scene "和面" (the noodle dough is mixed here), shared by
// its builder, its bot player and its tests.
//
//   "碗"        the bowl of flour and water (MincerBow): drag it onto the blender
//   "搅拌机"    the blender (Mincer); its jar is the trigger area the bowl pours over, tag
//               "搅拌机"
//   "摇把"      the crank's hub beside the jar; "把手" the knob at the end of its arm, one
//               world unit (rotateRadius) from the hub, below it at the start of a turn
//   "圈1" ..    the five marks on the base, lit one per full turn
// Gestures: drag the bowl onto the jar (it pours, about 1.2 s, then the lid closes, 0.8 s);
// then turn the crank clockwise, five full turns: press anywhere (the knob is the natural
// place) and circle clockwise round the hub.
#include "presentation/SceneNames.h"

namespace stations::mixer {

inline constexpr const char* kSceneName = presentation::SceneNames::kMixer;

inline constexpr const char* kBowl = "碗";
inline constexpr const char* kBlender = "搅拌机";
inline constexpr const char* kBlenderTag = "搅拌机";
inline constexpr const char* kCrankHub = "摇把";
inline constexpr const char* kCrankKnob = "把手";
inline constexpr const char* kTurnMarkPrefix = "圈";  // + 1 .. kRounds
inline constexpr int kRounds = 5;

// Clips of the blender and the bowl.
inline constexpr const char* kIdle2Clip = "Idle2";
inline constexpr const char* kLidOnClip = "LidOn";
inline constexpr const char* kCrankClip = "BlendHandleRotate";
inline constexpr const char* kIdleClip = "Idle";
inline constexpr const char* kPourClip = "Pour";

}  // namespace stations::mixer
