#pragma once
// Spawns the fruits at the arena's centre: every grab of the cannon starts one more endless
// chain of spawning steps, each a few fruits after a wait that shortens at higher levels.
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace minigames::fruit {

class FruitsManager : public core::SceneRole<FruitsManager> {
  public:
    engine::ObjectHandle bornPos;
    int minCreateNum = 1;
    int maxCreateNum = 1;

    void Awake() override { RegisterInstance(); }

    void ShowFruits();
    // Waits `waitTime` seconds of game time, spawns `createNum` fruits, then starts the next step.
    void CreateFruits(int createNum, float waitTime);

    // The next step's count and wait at `difficulty` (random draws through core::Random).
    struct Step {
        int count;
        float waitSeconds;
    };
    [[nodiscard]] Step NextStep(int difficulty);

  private:
    void SpawnOne();
};

}  // namespace minigames::fruit
