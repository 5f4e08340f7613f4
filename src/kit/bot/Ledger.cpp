/*
 * Adds up the per-dish and per-scene counts on each call; empty maps give 0.
 */
#include "kit/bot/Ledger.h"

namespace bot {

int Ledger::orders() const {
    int n = 0;
    for (const auto& [dish, count] : ordersPaid) n += count;
    return n;
}

int Ledger::games() const {
    int n = 0;
    for (const auto& [scene, count] : gamesPlayed) n += count;
    return n;
}

}  // namespace bot
