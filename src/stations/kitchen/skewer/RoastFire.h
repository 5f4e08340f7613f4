#pragma once
// The fire under the grill: its flames and the glow of the coals. It burns from the moment the
// grill shows (playOnStart) until the roasting is over.
#include <vector>

#include "core/Singleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleBurst.h"

namespace stations::skewer {

class RoastFire : public core::SceneRole<RoastFire> {
  public:
    static constexpr const char* kRoastClip = "roast";

    std::vector<engine::Ref<engine::ParticleBurst>> ps;  // the flames
    engine::Ref<engine::SkeletonAnimation> roast;
    bool playOnStart = true;  // scene data: the fire is lit when the grill shows

    void Awake() override { RegisterInstance(); }
    void Start() override {
        if (playOnStart) Play();
    }

    void Play();
    void Stop();
};

}  // namespace stations::skewer
