#pragma once
// The mixer scene "和面": the bowl of flour and water is dragged onto the blender, pours in,
// the lid closes and the crank is turned clockwise five times. Object names: MixerNames.h.
namespace stations::mixer {

void BuildMixerScene();

}  // namespace stations::mixer
