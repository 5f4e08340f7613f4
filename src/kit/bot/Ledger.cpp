/*
 * Adds up the ledger's counts and compares a save with what the starting save and the ledger lead
 * to. Each fish kind of the starting save is checked first, and the landed fish counted on the way
 * then go into the expected gold.
 */
#include "kit/bot/Ledger.h"

#include <algorithm>
#include <limits>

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

std::string GoldAndStockMismatch(const save::GameData& start, const save::GameData& now,
                                 const Ledger& ledger, const std::map<std::string, int>& served) {
    std::string out;
    auto check = [&out](const std::string& what, long long have, long long want) {
        if (have == want) return;
        out += (out.empty() ? "" : "; ") + what + " is " + std::to_string(have) +
               ", the ledger says " + std::to_string(want);
    };
    long long landedStock = 0;
    for (const save::FishData& fish : start.listFishes) {
        const auto landedIt = ledger.fishLanded.find(fish.name);
        const int landed = landedIt == ledger.fishLanded.end() ? 0 : landedIt->second;
        // Only kinds in the starting stock are counted here, so a landed fish of another kind adds
        // no coin to the expected gold.
        landedStock += landed;
        long long used = 0;
        // A fish listed twice in a dish is used twice per serving: 3 servings take 6.
        for (const auto& [dishName, count] : served)
            for (const save::Dish& dish : start.playerMenu)
                if (dish.name == dishName)
                    used += count *
                            std::count(dish.listFishes.begin(), dish.listFishes.end(), fish.name);
        // Stays -1 when the save no longer has this fish; the expected stock is at least 0, so
        // that is reported too.
        long long have = -1;
        for (const save::FishData& f : now.listFishes)
            if (f.name == fish.name) have = f.number;
        // A stock never goes below 0.
        check("the stock of " + fish.name, have, std::max(0LL, fish.number - used + landed));
    }
    // Gold is a counter that stops at its largest value.
    check("the gold", now.gold,
          std::min<long long>(std::numeric_limits<int>::max(),
                              start.gold + ledger.coinsCollected + landedStock));
    return out;
}

}  // namespace bot
