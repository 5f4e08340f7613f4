#pragma once
// The fishing game's first-run tutorial: a spotlight on the lake and an animated finger with a
// line of text; closed by the first press (and again by the time-out during that first game).
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames::fishing {

class FishTips : public core::SceneRole<FishTips> {
  public:
    engine::Ref<engine::SpriteRenderer> textTips;
    bool firstRun = false;
    engine::ObjectHandle objFinger;
    std::vector<engine::ObjectHandle> objDests;
    int curIndex = 0;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void CloseTips();
};

}  // namespace minigames::fishing
