#pragma once
// The bot's player of the dodging game, as a child plays it: taps its level's button on the level
// panel, then during the fight keeps a finger on the arena and slides it to move the ninja to
// the spot that stays clear of the robots, bombs and block it sees coming (looking a second
// ahead), or, in the target levels, taps below the ninja, opposite the target that has waited
// longest, to shoot it.
#include <map>

#include "engine/Math.h"
#include "kit/bot/ScenePlayer.h"
#include "minigames/dodge/DodgePlanner.h"

namespace minigames::dodge {

class DodgePlayer : public bot::ScenePlayer {
  public:
    // The level (1..9) the bot plays; `--autoplay DodgeGame` plays level 1.
    explicit DodgePlayer(int level = 1) : level_(level) {}

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;
    // A won level goes back to the level panel by next, a lost one by again (which starts the
    // scene afresh on the level panel); the level panel's return button goes to the title.
    void Leave(bot::BotActions& act) override;

  private:
    void Dodge(bot::BotActions& act);
    void ShootTargets(bot::BotActions& act);

    int level_;
    DodgePlanner planner_;
    engine::Vec2 finger_{};          // world point of the held finger
    engine::Vec2 slideNinjaFrom_{};  // where the ninja was when the last slide began
    engine::Vec2 slideFinger_{};     // how far the finger slid then
    bool measuring_ = false;
    float follow_ = 0.8f;  // the ninja's move per unit of finger slide (measured)
    std::map<std::uint64_t, double> seenAt_;  // targets by object id: game time first seen
};

}  // namespace minigames::dodge
