#pragma once
// An ingredient of the noodle cooking station. Pressed, it follows the finger; let go, it jumps
// back to where it appeared. Dragged into the pot, it drops in at the pot's mouth, plays its
// adding animation and splash, and tells the station, which resumes cooking once the
// animation has had its time and then removes it.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleBurst.h"

namespace stations::noodlecooking {

class CookFood : public engine::Component {
  public:
    enum class CookFoodState { wait = 0, move = 1, back = 2, adding = 3, finished = 4 };

    static constexpr const char* kStateParameter = "state";
    static constexpr int kAddingStateId = 1;              // the templates' adding animation
    static constexpr engine::Vec3 kInPotOffset{2, 2, 0};  // from the pot object's position

    // Template data.
    std::string audioEffectName;
    float waitTime = 1;
    int stateID = kAddingStateId;
    engine::Ref<engine::ParticleBurst> ps;
    engine::Ref<engine::Animator> animator;
    std::string Voice;

    engine::Vec2 originPos{};
    CookFoodState cookFoodState = CookFoodState::wait;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Remembers `pos` as where it returns to and puts it there.
    void Init(engine::Vec2 pos);
    // The station is done with it: it goes.
    void FinishedAdd();

  private:
    void UpdateWait();
    void UpdateMove();
};

}  // namespace stations::noodlecooking
