#pragma once
// Builds the noodle cooking station "煮面条" (objects: NoodleCookingNames.h) from the table
// config/noodleCooking.
namespace stations::noodlecooking {

void BuildNoodleCookingScene();

}  // namespace stations::noodlecooking
