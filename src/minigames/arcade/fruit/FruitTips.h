#pragma once
// The fruit game's first-run tip: a spotlight and a pointing finger on the cannon with a line
// of text, closed for good the first time the cannon is grabbed.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames::fruit {

class FruitTips : public core::SceneRole<FruitTips> {
  public:
    engine::ObjectHandle objGun;
    engine::Ref<engine::SpriteRenderer> textTips;
    bool firstRun = false;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void CloseTips();
};

}  // namespace minigames::fruit
