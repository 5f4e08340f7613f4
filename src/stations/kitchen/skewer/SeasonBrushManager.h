#pragma once
// The scene's seasoning tools; each is hidden until its stage.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "stations/kitchen/skewer/SeasonBrush.h"

namespace stations::skewer {

class SeasonBrushManager : public core::SceneRole<SeasonBrushManager> {
  public:
    std::vector<engine::Ref<SeasonBrush>> seasonBrushes;

    void Awake() override { RegisterInstance(); }

    // The first brush of that type, or null.
    [[nodiscard]] SeasonBrush* GetBrush(SeasonBrushType sbt) const;
    // Shows the brush of that type and makes it ready.
    void InitBrush(SeasonBrushType sbt);
};

}  // namespace stations::skewer
