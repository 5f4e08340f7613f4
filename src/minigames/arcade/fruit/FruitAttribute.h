#pragma once
// One fruit: drifts along its own up direction while it turns (a curving path), faster from
// level 30 on; lost at the rim; counted once when a shell hits it or it touches the cannon.
// A hit fruit bursts (a juice splash; it swells and fades) and is removed when its burst ends.
#include "engine/Component.h"

namespace minigames::fruit {

class FruitAttribute : public engine::Component {
  public:
    static constexpr float kBurstSeconds = 0.35f;
    static constexpr float kBurstScale = 1.4f;  // it swells to this while it fades out

    float moveSpeed = 2;
    int choices = 0;
    int angle = 60;  // degrees per second

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Move();
    // Shot: counts once, then bursts and removes itself. False when it had been counted already.
    bool Hit();
    void DestroyItself();

    [[nodiscard]] bool counted() const { return counted_; }

  private:
    bool counted_ = false;
};

}  // namespace minigames::fruit
