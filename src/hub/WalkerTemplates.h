#pragma once
// The walkers of the title scene, one template per customer the restaurant knows, looking as
// the customer will look inside. A walker is built from parts so that "Walk" visibly moves:
//   root "Walker_<role>" (CustomerAnimation; x scale = facing)
//     "animation"     side view: legs swing, arm swings, body and head bob ("Walk", "Idle")
//     "roleWalkBack"  back view: walks up into the door, smaller and smaller ("Walk")
//     "objTouch"      the polygon touch area, 1.6 x 2.5 world units over the whole figure
// The root stands on the ground line; the figure reaches about 2.2 units above it.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "hub/StartSushi.h"
#include "presentation/figures/CustomerFigure.h"

namespace hub {

// Draw order of a fresh walker's side view (walkers entering from the left keep it).
inline constexpr int kWalkerTemplateDrawOrder = 4;
inline constexpr float kSideWalkSeconds = 0.8f;  // one walk cycle: two steps
inline constexpr float kBackWalkSeconds = 1.2f;  // the walk in through the door

[[nodiscard]] std::string WalkerObjectName(const std::string& roleName);
// One fresh walker of `look` at the world origin.
engine::GameObject& BuildWalker(const presentation::CustomerLook& look);
// A template for every customer look, in the restaurant's order (dog, monkey, deer, raccoon,
// rabbit).
[[nodiscard]] std::vector<StartSushi::WalkerTemplate> MakeWalkerTemplates();

}  // namespace hub
