/*
 * Flies a shell in a straight line on a course fixed in Start, until a trigger contact destroys
 * it. It has to be placed before Start runs, since its position at that moment alone sets the
 * direction.
 */
#include "minigames/arcade/fruit/Bullet.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/fruit/FruitAttribute.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "presentation/AudioManager.h"

namespace minigames::fruit {

void Bullet::Start() {
    presentation::AudioManager::Instance().PlayEffect("发射");
    const engine::Vec2 p = transform().position().xy();
    const float length = p.Length();
    // From (3, 4) the length is 5 and the direction (-0.6, -0.8), through the world origin. A
    // shell that starts almost at the origin goes up, which avoids a division by zero.
    const engine::Vec2 d = length > 1e-5f ? p * (-1.0f / length) : engine::Vec2{0, 1};
    direction = {d, 0};
}

void Bullet::Update() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    transform().SetPosition(transform().position() +
                            direction * (static_cast<float>(speedBullet) * dt));
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& hit = other.gameObject();
    if (hit.tag() == kEnemyTag) {
        presentation::AudioManager::Instance().PlayEffect("中枪");
        if (auto* fruit = hit.GetComponent<FruitAttribute>()) fruit->Hit();
        gameObject().Destroy();
    } else if (hit.tag() == kAirWallTag) {
        gameObject().Destroy();
    }
}

}  // namespace minigames::fruit
