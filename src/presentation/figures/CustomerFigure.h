#pragma once
// The two figures of a customer, drawn animals built from parts (presentation/figures/
// AnimalParts: head, body, arms, legs and tail in the animal's colours) so that their clips
// visibly move:
//   standing "roleBone": "Saliva" (drooling at the door, looping), "Walk" (looping);
//   seated "roleEat": "Idle", "Eat" (one bite), "EatNoodle", "Delicious", "Terrible".
// Both figures face left at scale +1; a negative x scale turns them to the right.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "presentation/figures/AnimalParts.h"

namespace presentation {

struct CustomerLook {
    std::string roleName;  // "小狗" ...
    AnimalColors animal;   // which animal and its colours
};

namespace figure {
inline constexpr float kEatSeconds = 1.2f;  // one bite
inline constexpr float kRatingSeconds = 1.4f;
}  // namespace figure

// The looks of the five customers, in the order dog, monkey, deer, raccoon, rabbit: the
// restaurant's customers and the title's walkers.
[[nodiscard]] const std::vector<CustomerLook>& CustomerLooks();
// The chef cat of the shop front and the waiter of the restaurant.
[[nodiscard]] const AnimalColors& ChefCat();

engine::SkeletonAnimation& BuildStandingFigure(engine::GameObject& parent,
                                               const CustomerLook& look);
engine::SkeletonAnimation& BuildSeatedFigure(engine::GameObject& parent, const CustomerLook& look,
                                             const std::string& noodleClip);

}  // namespace presentation
