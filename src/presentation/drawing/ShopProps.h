#pragma once
// Drawn furnishings the scenes share, in the same flat, rounded look as the animals: a potted
// plant, a teacup, a soy bottle, a storage jar, a hanging ladle, a door, a window, a chair.
// Each stands with its base (for the ladle its hook, for the window its centre) at
// place.localPosition, is `heightUnits` tall, never takes a touch and is stacked by local z
// inside the place's layer and order.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/figures/FigureParts.h"

namespace presentation::props {

engine::GameObject& PottedPlant(const parts::Place& place, float heightUnits);
engine::GameObject& Teacup(const parts::Place& place, float heightUnits);
engine::GameObject& SoyBottle(const parts::Place& place, float heightUnits);
engine::GameObject& Jar(const parts::Place& place, float heightUnits, engine::Color lid);
engine::GameObject& Ladle(const parts::Place& place, float heightUnits);
engine::GameObject& Door(const parts::Place& place, float heightUnits);
// A four-paned window in its frame, `widthUnits` wide, with a sill.
engine::GameObject& Window(const parts::Place& place, float widthUnits);
// A wooden chair seen from the side, its back to the left.
engine::GameObject& Chair(const parts::Place& place, float heightUnits);

// A cloth band `widthUnits` by `heightUnits` centred on place.localPosition, with a row of
// round wave crests along it: the pattern of a counter's front cloth. The band's parent must
// not move (the crests are clipped to the band's box in the world).
void WaveBand(const parts::Place& place, float widthUnits, float heightUnits, engine::Color back,
              engine::Color crest);

}  // namespace presentation::props
