#pragma once
// The restaurant "餐馆内部". On a fresh visit: taps the customer ("ResturantRole") at the
// door so that it takes a seat, taps it again when seated to open the menu, turns the pages
// ("btnNextPage", "btnPreviousPage") until the dish's card shows and taps its choose button
// ("选择_" + dish), then taps go ("objGo") on the phase panel. Back with the finished dish:
// waits while the customer eats and taps every coin ("Gold", at its tap area "GoldTouch") as
// soon as it can be picked up, counting each coin it taps into the ledger. When the dish's fish
// has run out, the fish bowl opens with the missing kinds highlighted: it taps the icon
// ("FishIcon_" + fish) of the first missing one to go fishing, and orders again when back. A
// locked dish is unlocked first through its card's video offer: it taps choose, then play
// ("btnPlay") on the question; when the host has no video it taps cancel ("btnCancle"), and
// after kUnlockTries offers not rewarded it stops asking and says the dish stays locked.
#include <cstdint>
#include <set>
#include <string>

#include "kit/bot/ScenePlayer.h"

namespace restaurant {

class RestaurantPlayer : public bot::ScenePlayer {
  public:
    explicit RestaurantPlayer(std::string dishName) : dish_(std::move(dishName)) {}

    static constexpr int kUnlockTries = 3;

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;
    // The video question stops the clock: the bot answers it all the same.
    [[nodiscard]] bool playsWhileClockStopped() const override;
    // A coin that flew off towards the counter and is gone has been collected; a customer who
    // starts eating has been served the chosen dish.
    void Watch(bot::Ledger& ledger) override;

  private:
    bool PlayCoins(bot::BotActions& act);
    bool PlayMenu(bot::BotActions& act);
    bool PlayFishBowl(bot::BotActions& act);
    bool PlayUnlock(bot::BotActions& act);
    void PlayCustomer(bot::BotActions& act);

    std::string dish_;
    int pageStep_ = 1;  // +1 turns forward, -1 back
    int chooseTaps_ = 0;
    int pageTurns_ = 0;
    int coinTaps_ = 0;
    int unlockOffers_ = 0;
    std::set<std::uint64_t> coinsTapped_;  // by object id, each coin counted once
    std::set<std::uint64_t> coinsFlying_;  // by object id, seen on their way to the counter
    bool eating_ = false;
};

}  // namespace restaurant
