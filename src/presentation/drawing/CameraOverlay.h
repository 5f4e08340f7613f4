#pragma once
// Keeps a panel drawn over the scene on the main camera's view: its object sits on the
// camera's x-y (in front of the scene, at `depth`) and is scaled with the camera's zoom, so the
// panel covers the same part of the screen however the camera moves or zooms.
#include "engine/Component.h"

namespace presentation {

class CameraOverlay : public engine::Component {
  public:
    static constexpr float kFrontDepth = -5.0f;  // world z: nearer than the scene's pictures

    float depth = kFrontDepth;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    // Puts the object on the view now.
    void Follow();
};

}  // namespace presentation
