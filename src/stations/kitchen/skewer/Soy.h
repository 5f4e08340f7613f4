#pragma once
// A seasoning layer on one food piece (soy, salt or pepper): it fades in, tells its skewer
// when it is complete, and later fades out and tells the skewers' manager.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace stations::skewer {

class Fork;

class Soy : public engine::Component {
  public:
    enum class SoyState { wait = 0, grow = 1, finished = 2, removeStart = 3, remove = 4 };

    // Template data: the layer's picture (its other sprites, if any, fade along with it).
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::ParticleBurst> ps;
    float removeSpeed = 1;  // alpha per second

    engine::Ref<Fork> toFork;
    SoyState soyState = SoyState::wait;

    void Update() override;
    // Starts fading in on a piece of `fork`.
    void Grow(Fork& fork);
    void StartRemove();

    // The layer's opacity, 0 .. 1 (each of its pictures shows its own opacity times this).
    [[nodiscard]] float alpha() const { return alpha_; }

  private:
    void SetAlpha(float alpha);
    void UpdateGrow();
    void UpdateRemoveStart();

    struct Part {
        engine::Ref<engine::SpriteRenderer> sprite;
        float fullAlpha = 1;
    };
    std::vector<Part> parts_;  // every picture of the layer, taken when it first grows
    float alpha_ = 1;
};

}  // namespace stations::skewer
