#pragma once
// The roll scene "卷寿司" of the two roll dishes: the rice is spread on the nori with a brush,
// the dish's fillings are laid in a row on it, and the bamboo mat rolls it up. The three
// slices of the roll go into the carried food for the plate. Object names: RollNames.h.
//
// Layout (world units; the camera does not move): the nori sheet and the mat in the middle
// left, the rice tub with the brush and later the filling tray on the right, the carried
// plates along the top.
namespace stations::roll {

void BuildRollScene();

}  // namespace stations::roll
