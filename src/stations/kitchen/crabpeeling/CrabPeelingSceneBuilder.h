#pragma once
// Builds the crab peeling station "剥螃蟹" (objects: CrabPeelingNames.h).
namespace stations::crabpeeling {

void BuildCrabPeelingScene();

}  // namespace stations::crabpeeling
