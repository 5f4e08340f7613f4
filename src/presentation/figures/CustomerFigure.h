#pragma once
// The two figures of a customer, built from parts (an animal face glyph for the head, a body,
// arms and legs) so that their clips visibly move:
//   standing "roleBone": "Saliva" (drooling at the door, looping), "Walk" (looping);
//   seated "roleEat": "Idle", "Eat" (one bite), "EatNoodle", "Delicious", "Terrible".
// Both figures face left at scale +1; a negative x scale turns them to the right.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"

namespace presentation {

struct CustomerLook {
    std::string roleName;  // "小狗" ...
    std::string face;      // emoji of the head
    engine::Color body;    // colour of the body and limbs
};

namespace figure {
inline constexpr float kEatSeconds = 1.2f;  // one bite
inline constexpr float kRatingSeconds = 1.4f;
}  // namespace figure

// The looks of the five customers, in the order dog, monkey, deer, raccoon, rabbit: the
// restaurant's customers and the title's walkers.
[[nodiscard]] const std::vector<CustomerLook>& CustomerLooks();

engine::SkeletonAnimation& BuildStandingFigure(engine::GameObject& parent,
                                               const CustomerLook& look);
engine::SkeletonAnimation& BuildSeatedFigure(engine::GameObject& parent, const CustomerLook& look,
                                             const std::string& noodleClip);

}  // namespace presentation
