#pragma once
// What the bot saw the game pay out and use up while it played, as a player would keep count:
// the coins it collected, the fish it landed, the orders paid and the games played. A long run
// checks the save against it at the end: the save must be exactly what these add up to.
#include <map>
#include <set>
#include <string>

namespace bot {

struct Ledger {
    long long coinsCollected = 0;            // coins of paid orders, tapped into the counter
    std::map<std::string, int> fishLanded;   // by kind, every kind the rod brought out
    std::map<std::string, int> ordersPaid;   // by dish
    std::map<std::string, int> gamesPlayed;  // by scene, rounds that ended on a result
    int gamesWon = 0;

    [[nodiscard]] int orders() const;
    [[nodiscard]] int games() const;
};

}  // namespace bot
