/*
 * Takes a snapshot of the arena for the planner. SeeThreats copies the live robots, bombs and
 * blocks into plain Threat values, and SafestSpot adds the ninja's position, radius and movement
 * area before it asks for a plan. Nothing in the scene is changed.
 */
#include "minigames/dodge/DodgeThreats.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "minigames/dodge/DodgeBomb.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "minigames/dodge/DodgeRobot.h"

namespace minigames::dodge {

// A circle is preferred to a box, and a box's height is ignored: one 1.4 wide gives 0.7.
float ColliderRadius(const engine::GameObject& o, float otherwise) {
    if (const auto* c = o.GetComponent<engine::CircleCollider2D>()) return c->radius;
    if (const auto* b = o.GetComponent<engine::BoxCollider2D>()) return b->size.x * 0.5f;
    return otherwise;
}

std::vector<Threat> SeeThreats() {
    std::vector<Threat> threats;
    auto& world = engine::Engine::Get().world();
    for (const DodgeRobot* r : world.FindAllOfType<DodgeRobot>()) {
        Threat t;
        t.kind = Threat::Kind::robot;
        t.at = r->transform().position().xy();
        t.velocity = {r->_moveXspeed, r->_moveYspeed};
        t.radius = ColliderRadius(r->gameObject(), 0.5f);
        t.bounceSpeed = r->_moveYspeedmax;
        // A robot turns at the doors only after it has been inside, so the look ahead must know
        // which robots are still rolling in.
        t.entered = r->_isStart;
        threats.push_back(t);
    }
    for (const DodgeBomb* b : world.FindAllOfType<DodgeBomb>()) {
        Threat t;
        t.at = b->transform().position().xy();
        t.radius = ColliderRadius(b->gameObject(), 0.45f);
        // Species 0 is the block, which moves at a steady velocity; other species are treated as
        // bombs with a fuse and a rush.
        if (b->_species == 0) {
            t.kind = Threat::Kind::block;
            t.velocity = {b->_speedX, b->_speedY};
            t.cycleSeconds = b->_colltime;
        } else {
            t.kind = Threat::Kind::bomb;
            // Half the remaining `_time`, never below zero: 3 gives 1.5 and -0.2 gives 0.
            t.fuseSeconds = std::max(0.0f, b->_time) * 0.5f;
            t.rushSpeed = kBombRushFactor * b->_speedX;
        }
        threats.push_back(t);
    }
    return threats;
}

Plan SafestSpot(const DodgePlanner& planner, const DodgeNinja& ninja, float secondsPerUnit) {
    PlanArea area;
    area.mode = ninja._levelindex;
    area.lineY = ninja._selfY;
    const float radius = ColliderRadius(ninja.gameObject(), 0.35f);
    return planner.Choose(ninja.transform().position().xy(), radius, area, SeeThreats(),
                          secondsPerUnit);
}

}  // namespace minigames::dodge
