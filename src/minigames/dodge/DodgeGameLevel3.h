#pragma once
// The target template's waves: four targets at points 0..3 after 2 s, then from 7 s on a wave
// every 5 s at shuffled points: four targets in waves 1 and 2, five in waves 3 and 4, all six
// from wave 5. Nothing spawns once the group of enemies is gone.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace minigames::dodge {

class DodgeGameLevel3 : public engine::Component {
  public:
    static constexpr float kStartSeconds = 2.0f;
    static constexpr float kFirstWaveSeconds = 7.0f;
    static constexpr float kWaveSeconds = 5.0f;

    std::vector<engine::ObjectHandle> _points;                               // six spawn points
    std::function<engine::GameObject&(engine::GameObject* parent)> _enemy3;  // the target template
    int _count = 0;                                                          // waves so far
    engine::ObjectHandle _enemys;

    void Awake() override;
    void Start() override;

    void StartSpecies();
    void Species1();
    void CreateEnemy3(engine::GameObject& point);
    // A standing target is on `point` already.
    [[nodiscard]] bool Taken(const engine::GameObject& point) const;
    static constexpr float kSamePointUnits = 0.3f;

    // Targets in wave `wave` (1, 2, ...).
    [[nodiscard]] static int TargetsInWave(int wave);
};

}  // namespace minigames::dodge
