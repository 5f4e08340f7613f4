#pragma once
// The gunkan topping station "军舰寿司" (names and layout: GunkanNames.h): three pieces of rice
// in nori, each topped with two scoops of the chosen dish's topping (its "topping" fact in
// config/scrollDishData: sea urchin or caviar) and two cucumber slices, then put into its box:
// the boxes are the carried slots, so the pieces go on to the plate.
namespace stations::gunkan {

void BuildGunkanScene();

}  // namespace stations::gunkan
