#pragma once
// The hint of each seasoning stage (one object per stage); one shows at a time.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace stations::skewer {

class RoastTips : public core::SceneRole<RoastTips> {
  public:
    std::vector<engine::ObjectHandle> objTips;
    engine::ObjectHandle objShow;

    void Awake() override { RegisterInstance(); }

    void ShowTips(int index);
    void CloseTips();
};

}  // namespace stations::skewer
