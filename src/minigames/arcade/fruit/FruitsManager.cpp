/*
 * Keeps fruits coming through a chain of timed steps: CreateFruits waits, spawns its batch, asks
 * NextStep for the following count and wait, and calls itself again. The level is read anew at
 * every step. Nothing here cancels a chain; it ends when this component or its object is gone.
 */
#include "minigames/arcade/fruit/FruitsManager.h"

#include <iterator>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Sequence.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arcade/fruit/FruitAttribute.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "minigames/arcade/fruit/FruitNames.h"

namespace minigames::fruit {

namespace {

// The fruit pictures a spawn picks from, uniformly.
constexpr const char* kFruitGlyphs[] = {"🍎", "🍊", "🍇", "🍓", "🍉", "🍑", "🍋"};

}  // namespace

// Starts with one or two fruits and no wait, so something to shoot appears right away.
void FruitsManager::ShowFruits() {
    CreateFruits(core::Random::Range(1, 3), 0);
}

FruitsManager::Step FruitsManager::NextStep(int difficulty) {
    difficulty = RulesLevel(difficulty);
    minCreateNum = 1;
    float wait = 0;
    if (difficulty < 5) {
        maxCreateNum = difficulty;
        wait = core::Random::Range(2.0f, 4.0f);
    } else {
        maxCreateNum = 4;
        wait = core::Random::Range(1.3f, 2.0f);
    }
    // The maximum is left out of the draw: levels 0 to 2 give one fruit, level 3 gives one or two,
    // and levels from 4 up give one to three. The check for 1 or less avoids an empty range, such
    // as 1 to 0 at level 0.
    const int count = maxCreateNum <= 1 ? 1 : core::Random::Range(minCreateNum, maxCreateNum);
    return {count, wait};
}

void FruitsManager::CreateFruits(int createNum, float waitTime) {
    engine::Ref<FruitsManager> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(waitTime).Do([self, createNum] {
        if (!self) return;
        for (int i = 0; i < createNum; ++i) self->SpawnOne();
        const int difficulty =
            FruitGameManager::exists() ? FruitGameManager::Instance().difficulty : 0;
        const Step next = self->NextStep(difficulty);
        self->CreateFruits(next.count, next.waitSeconds);
    }));
}

void FruitsManager::SpawnOne() {
    engine::GameObject* centre = bornPos.get();
    auto& world = engine::Engine::Get().world();
    auto& fruit = world.CreateObject(kFruitName, centre);
    fruit.SetTag(kEnemyTag);
    fruit.transform().SetPosition(centre ? centre->transform().position() : engine::Vec3{});
    fruit.transform().localScale = {0.8f, 0.8f, 1};
    // The random turn is also the flight direction, since a fruit moves along its own up.
    fruit.transform().localEulerAngles = {0, 0, static_cast<float>(core::Random::Range(0, 360))};
    auto& sprite = fruit.AddComponent<engine::SpriteRenderer>();
    const int pick = core::Random::Range(0, static_cast<int>(std::size(kFruitGlyphs)));
    sprite.SetGlyph(kFruitGlyphs[pick]);
    sprite.size = {1.3f, 1.3f};
    sprite.sortingLayer = 2;
    fruit.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = fruit.AddComponent<engine::CircleCollider2D>();
    // Dividing cancels the object's scale: 0.5 / 0.8 is 0.625, which at scale 0.8 is again 0.5 in
    // the world.
    area.radius = kFruitTouchRadius / 0.8f;  // the fruit is drawn at 0.8 of its size
    area.isTrigger = true;
    fruit.AddComponent<FruitAttribute>();
}

}  // namespace minigames::fruit
