#pragma once
// The looks of the crab peeling station: the crab on its plate and the shell pieces, each a
// figure with "Idle" and its three peeling steps. Sizes in world units.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace stations::crabpeeling {

inline constexpr int kTableLayer = 0;
inline constexpr int kCrabLayer = 2;
inline constexpr int kShellLayer = 4;
inline constexpr engine::Vec2 kPieceSize{2.0f, 1.6f};

// The plate, the crab's legs and claws and the white meat the shells lie on, around `centre`.
void BuildCrab(engine::Vec3 centre);
// A shell piece named `name`, tagged `tag`, at `at`; its last step throws it away from
// `centre` (up and outwards) and fades it out.
engine::GameObject& BuildShellPiece(const std::string& name, const std::string& tag,
                                    engine::Vec3 at, engine::Vec3 centre);

}  // namespace stations::crabpeeling
