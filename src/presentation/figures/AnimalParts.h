#pragma once
// The drawn animals of the game: heads, tails and limbs made of plain shapes in each animal's
// own colours, so that a customer's body, legs and tail belong to its head and every figure
// shares one flat, rounded look (the title's walkers and chef, the restaurant's customers and
// waiter). Every sprite gets a PartDrawOrder; a figure's parts are stacked by their local z
// (larger z further back) within the one sorting order of the Place they are built in.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/figures/FigureParts.h"

namespace presentation {

enum class AnimalKind { Dog, Monkey, Deer, Raccoon, Rabbit, Cat };

// The colours of one animal: its fur; the light of its muzzle, belly and paws; the dark of its
// ears, mask, antlers or stripes.
struct AnimalColors {
    AnimalKind kind = AnimalKind::Dog;
    engine::Color fur;
    engine::Color light;
    engine::Color dark;
};

namespace parts {

enum class HeadView { Front, Back };

// A head about `widthUnits` wide under a new empty part named place.name (the part a clip bobs
// and squashes): ears, face, eyes, muzzle and the animal's marks; from the back only its ears,
// antlers and the back of the head. `lookX` (-1..1) turns the face a little to the left (-)
// or right (+), as a figure walking that way looks ahead.
engine::GameObject& AnimalHead(const Place& place, const AnimalColors& animal, float widthUnits,
                               HeadView view = HeadView::Front, float lookX = 0);

// The animal's tail under a new part named place.name, hanging from its root (the part's
// origin), drawn `lengthUnits` long for a figure of body height 1 (a stub for the rabbit and
// the deer, a long striped one for the raccoon, a curl for the monkey).
engine::GameObject& AnimalTail(const Place& place, const AnimalColors& animal, float scale = 1);

// A body of `sizeUnits` in the fur colour with a light belly (and the deer's spots) in front;
// `lookX` as for the head moves the belly towards the side the figure faces.
engine::GameObject& AnimalBody(const Place& place, const AnimalColors& animal,
                               engine::Vec2 sizeUnits, float lookX = 0);

// An arm or leg of `sizeUnits` hanging from a pivot named place.name at place.localPosition,
// so that swinging the pivot swings the limb, with a paw (a hoof for the deer) at its end.
engine::GameObject& AnimalLimb(const Place& place, const AnimalColors& animal,
                               engine::Vec2 sizeUnits, engine::Color color);

// `c` a little darker (limbs behind the body, the far leg).
[[nodiscard]] engine::Color Shade(engine::Color c, float factor = 0.85f);
// The colour of the animal's arms and legs: its fur a little darker, a white fur only a
// touch, so that a rabbit's legs stay white and do not turn grey.
[[nodiscard]] engine::Color LimbColor(const AnimalColors& animal);

}  // namespace parts
}  // namespace presentation
