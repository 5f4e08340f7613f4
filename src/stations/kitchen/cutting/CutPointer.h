#pragma once
// The direction pointer of a cutting phase. It stands beside the phase's tool, never over it,
// so that the child sees the knife (or the peeling hand) it is to take: the two-way arrows of a
// sawing stroke beside the knife, the arrows of a turning cut where the finger goes, and for a
// one-way stroke a hand that slides the way to drag, alongside the tool.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "stations/kitchen/cutting/CutPhaseData.h"

namespace stations::cutting {

// Clear space between the pointer's picture and the tool's (world units).
inline constexpr float kPointerGap = 0.2f;
// A sliding hand travels this far at most (world units).
inline constexpr float kLongestSlide = 3.0f;

// Shows the pointer of `phase` for the food at `foodCentre`, its tool `tool` (shown, at home
// `home`), on the side of the tool away from the food's middle.
void ShowCutPointer(const CutPhaseData& phase, engine::Vec2 home, engine::Vec2 foodCentre,
                    const engine::GameObject* tool);

}  // namespace stations::cutting
