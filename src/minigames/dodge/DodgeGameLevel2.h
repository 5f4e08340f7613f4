#pragma once
// The bomb template's waves. Mode 1: after 2 s and then every 5 s a wave of three bombs, two at
// two of the first three spawn points and one at the point of the last three that lies opposite
// the free one. Mode 2: the big block (near point 0) after 2 s, then single bombs at points 0..4
// every 4 s from 5 s on. Nothing spawns once the group of enemies is gone.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "minigames/dodge/DodgeTemplate.h"

namespace minigames::dodge {

class DodgeGameLevel2 : public engine::Component {
  public:
    static constexpr float kFirstWaveSeconds = 2.0f;
    static constexpr float kWaveSeconds = 5.0f;
    static constexpr float kFirstSingleSeconds = 5.0f;
    static constexpr float kSingleSeconds = 4.0f;
    static constexpr float kBlockShift = 2.0f;  // the block starts this far right of point 0
    static constexpr float kFadeInSeconds = 2.0f;

    std::vector<engine::ObjectHandle> _point;  // spawn points
    // The bomb template: a bomb or (species 0) the block, under `parent`.
    std::function<engine::GameObject&(engine::GameObject* parent, int species)> _enemy2;
    int _ran = 0;
    engine::ObjectHandle _enemys;
    bool _playaudiobool = true;  // the wave's rush sound may still play
    // The first bomb level's waves: the lane without a bomb from the left gets none from the
    // right either, so that standing in it is safe.
    bool _oneLaneFree = false;

    void Awake() override;
    void Start() override;

    void SetSpecies(int index);
    void Species1();
    void Species2();
    void species2();
    void CreateEnemy2(engine::GameObject& point, int species);
    void PlayAudio();

  private:
    void Every(float firstSeconds, float periodSeconds, void (DodgeGameLevel2::*step)());
    [[nodiscard]] static bool TimeRuns();
};

}  // namespace minigames::dodge
