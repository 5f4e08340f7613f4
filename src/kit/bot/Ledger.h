#pragma once
// What the bot saw the game pay out and use up while it played, as a player would keep count:
// the coins it collected, the fish it landed, the orders paid and the games played. A long run
// checks the save against it at the end: the save must be exactly what these add up to.
#include <map>
#include <set>
#include <string>

#include "save/GameData.h"

namespace bot {

struct Ledger {
    long long coinsCollected = 0;           // coins of paid orders, tapped into the counter
    std::map<std::string, int> fishLanded;  // by kind, every kind the rod brought out
    std::map<std::string, int> ordersPaid;  // by dish
    // Dishes seen eaten, by dish (a run that may leave before paying: the fish are used then).
    std::map<std::string, int> dishesServed;
    std::map<std::string, int> gamesPlayed;  // by scene, rounds that ended on a result
    int gamesWon = 0;

    [[nodiscard]] int orders() const;
    [[nodiscard]] int games() const;
};

// What does not add up between the gold and fish stock of the save `now` and those of `start`
// plus the ledger: each served dish (`served`, by dish) uses one of each fish it lists, each
// landed fish of a stock kind adds one to its stock and one coin. "" when both add up.
[[nodiscard]] std::string GoldAndStockMismatch(const save::GameData& start,
                                               const save::GameData& now, const Ledger& ledger,
                                               const std::map<std::string, int>& served);

}  // namespace bot
