/*
 * Sets up physics objects in one call and records their callbacks as text, so a test can compare
 * what happened and in which order. Box makes an object with a box collider; Body then adds a
 * rigid body to it, and without that step the collider stays static. An EventLog added to an
 * object collects the callbacks that object receives.
 */
#pragma once
// Small helpers shared by the physics tests: objects with a body and a shape, and a component
// that writes down every physics and pointer callback it receives.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// Lines like "TriggerEnter:Area", "CollisionEnter:Ground", "MouseDown".
class EventLog : public engine::Component {
  public:
    std::vector<std::string> lines;
    // Filled on enter only, one copy for each "CollisionEnter" line and in the same order.
    std::vector<engine::Collision2D> collisions;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        collisions.push_back(c);
        Add("CollisionEnter", *c.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        Add("CollisionExit", *c.collider);
    }
    void OnMouseDown() override { lines.push_back("MouseDown"); }
    void OnMouseDrag() override { lines.push_back("MouseDrag"); }
    void OnMouseUp() override { lines.push_back("MouseUp"); }

    // Compares whole lines, so the other object's name belongs in the argument: "TriggerEnter"
    // alone matches nothing.
    [[nodiscard]] int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    // The lines without the stays, which repeat every step.
    [[nodiscard]] std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test. Drags are dropped as well.
        for (const auto& l : lines)
            if (l.rfind("TriggerStay", 0) != 0 && l != "MouseDrag") out.push_back(l);
        return out;
    }

  private:
    void Add(const char* what, engine::Collider2D& other) {
        // The name is copied, so the line stays readable after the other object is destroyed or
        // renamed.
        lines.push_back(std::string(what) + ":" + other.gameObject().name());
    }
};

inline engine::GameObject& Box(engine::World& world, const std::string& name, engine::Vec2 at,
                               engine::Vec2 size = {1, 1}, bool trigger = false) {
    auto& obj = world.CreateObject(name);
    obj.transform().localPosition = {at.x, at.y, 0};
    auto& box = obj.AddComponent<engine::BoxCollider2D>();
    // Measured before scaling: size 1 under a parent scaled 2 is 2 units wide.
    box.size = size;
    box.isTrigger = trigger;
    return obj;
}

inline engine::Rigidbody2D& Body(engine::GameObject& obj, engine::RigidbodyType2D type) {
    auto& rb = obj.AddComponent<engine::Rigidbody2D>();
    rb.SetBodyType(type);
    return rb;
}

}  // namespace physics_test
