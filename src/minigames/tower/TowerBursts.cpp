/*
 * Spawns a throwaway object for each burst, dresses its particle component for the kind, plays it
 * and leaves the removal to a sequence on the same object, so callers keep nothing.
 */
#include "minigames/tower/TowerBursts.h"

#include "engine/Engine.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleBurst.h"

namespace minigames::tower {

void PlayTowerBurst(engine::Vec3 position, TowerBurst kind, engine::GameObject* parent) {
    auto& object = engine::Engine::Get().world().CreateObject("texiao", parent);
    object.transform().SetPosition({position.x, position.y, 0});
    auto& burst = object.AddComponent<engine::ParticleBurst>();
    burst.sortingLayer = 14;
    switch (kind) {
        case TowerBurst::teleportDown:
            burst.glyph = "🌀";
            burst.count = 12;
            burst.speed = 3;
            burst.particleSize = 0.5f;
            break;
        case TowerBurst::teleportUp:
            burst.glyph = "⭐";
            burst.count = 16;
            burst.speed = 4;
            burst.particleSize = 0.45f;
            break;
        // No glyph is set here, and only this kind sets lifetime and colour; the other two keep
        // the component's own values.
        case TowerBurst::tap:
            burst.count = 8;
            burst.speed = 2.5f;
            burst.lifetime = 0.35f;
            burst.particleSize = 0.22f;
            burst.color = engine::Color::Hex(0xFFFFFF, 0.9f);
            break;
    }
    burst.Play();
    // The closure holds a handle that is looked up again after the wait, so an object already gone
    // is left alone.
    engine::ObjectHandle handle(&object);
    object.StartSequence(engine::Sequence().Wait(3).Do([handle] {
        if (engine::GameObject* o = handle.get()) o->Destroy();
    }));
}

}  // namespace minigames::tower
