#pragma once
// Every level template: finds its ninja ("Player") and its enemies ("Enemys"), and plays the
// victory when the countdown ends: every enemy explodes (targets are shot), the ninja can no
// longer be hit, and a second after the explosions the win panel shows.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "minigames/dodge/DodgeTemplate.h"

namespace minigames::dodge {

class DodgeGameLevel : public engine::Component {
  public:
    static constexpr float kPanelDelaySeconds = 1.0f;

    engine::ObjectHandle _ninja;
    engine::ObjectHandle _enemys;
    engine::ObjectHandle _child;  // scratch
    ObjectTemplate _effect;       // explosion

    void Awake() override;
    void Start() override;

    void Victory();
    // Completion of an enemy's explosion.
    void OnDes(const std::string& clip);
    void SetnextUI();

    [[nodiscard]] bool victoryStarted() const { return victory_; }

  private:
    void FindParts();
    void EndOnce();
    std::vector<engine::ObjectHandle> exploding_;
    bool victory_ = false;
    bool ended_ = false;
};

}  // namespace minigames::dodge
