#pragma once
// Builds the noodle machine station "压面条" (objects: NoodleMachineNames.h).
namespace stations::noodlemachine {

void BuildNoodleMachineScene();

}  // namespace stations::noodlemachine
