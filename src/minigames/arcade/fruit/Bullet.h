#pragma once
// A shell: flies from the cannon toward the centre and on; bursts the first fruit it meets and
// is gone at the air walls beyond the arena.
#include "engine/Component.h"
#include "engine/Math.h"

namespace minigames::fruit {

class Bullet : public engine::Component {
  public:
    int speedBullet = 20;  // world units per second
    engine::Vec3 direction{};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace minigames::fruit
