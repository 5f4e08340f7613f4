#pragma once
// Builds the skewer scene "烤串" (both acts); its objects and gestures are listed in
// SkewerNames.h.
namespace stations::skewer {

void BuildSkewerScene();

}  // namespace stations::skewer
