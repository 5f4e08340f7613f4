#pragma once
// Counters of the progress (gold, fish, play count) saturate at the ends of int instead of
// wrapping: a child's 2147483647 coins stay 2147483647 on the next coin.
#include <algorithm>
#include <climits>

namespace save {

[[nodiscard]] constexpr int SaturatingAdd(int value, int amount) {
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace save
