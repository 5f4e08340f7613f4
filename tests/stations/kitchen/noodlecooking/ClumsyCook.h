#pragma once
// Players of the noodle cooking station that are not the bot, for the fairness test:
// - clumsy: a small child who looks up only now and then (every 0.8 to 2 s), lights the fire
//   late, taps toward the zone without minding the marker's speed (taps the same way again,
//   forgets to stop, sometimes picks the wrong button) and drags ingredients with a wobble,
//   letting go short of the pot now and then;
// - idle: lights the fire and drags the ingredients in, but never touches a fire button.
// Both act through the bot's hand (BotActions) on what the scene shows, like the bot.
#include <cstdint>
#include <random>

#include "kit/bot/ScenePlayer.h"

namespace nc_test {

class ClumsyCook : public bot::ScenePlayer {
  public:
    ClumsyCook(std::uint32_t seed, bool steers) : rng_(seed), steers_(steers) {}

    void Play(bot::BotActions& act) override;

    [[nodiscard]] int taps() const { return taps_; }
    [[nodiscard]] int droppedShort() const { return droppedShort_; }

  private:
    [[nodiscard]] bool Chance(float p);
    [[nodiscard]] float Between(float lo, float hi);
    // True once `seconds` of game time have passed since the last look (then looks again).
    [[nodiscard]] bool Looks(float lo, float hi);

    std::mt19937 rng_;
    bool steers_;
    double nextLook_ = -1;
    float lastX_ = 0;
    bool sawX_ = false;
    int taps_ = 0;
    int droppedShort_ = 0;
};

}  // namespace nc_test
