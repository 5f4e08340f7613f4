#pragma once
// The noodle cooking station "煮面条": lights the fire, drags each ingredient into the pot as
// it shows, and otherwise steers the heat marker onto the target zone by tapping the fire
// buttons. It watches the marker move to know its speed (and remembers its own taps while the
// marker rests at an end of the gauge): it sets off towards the zone at one step of speed,
// taps back to a stop once the marker is close to the zone's middle, and holds still there.
// Once the progress bar is full it touches nothing more; it taps go on the phase panel.
#include <cstdint>

#include "kit/bot/ScenePlayer.h"

namespace stations::noodlecooking {

class NoodleCookingPlayer : public bot::ScenePlayer {
  public:
    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    // The progress bar is full.
    [[nodiscard]] static bool PotCooked(bot::BotActions& act);
    // Taps a fire button toward the zone when the marker should speed up or stop.
    void Steer(bot::BotActions& act);

    float speed_ = 0;  // the marker's speed as the bot knows it, world units per second
    float lastX_ = 0;
    std::uint64_t lastFrame_ = 0;
    int taps_ = 0;
    double fireTappedAt_ = -1;  // game time of the last tap on the switch
};

}  // namespace stations::noodlecooking
