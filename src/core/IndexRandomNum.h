#pragma once
// Sets of distinct random indices: three of 0..x-1 (the dodge game's spawn points) and six of
// 0..x-1 (a shuffle of six slots). Every ordered set of distinct values is equally likely.
#include <array>

namespace core {

class IndexRandomNum {
  public:
    // Three distinct values of 0..x-1 in the first three places, then 0, 0.
    // Throws std::invalid_argument when x < 3.
    [[nodiscard]] static std::array<int, 5> GetRandom(int x);
    // Six distinct values of 0..x-1 in draw order. Throws std::invalid_argument when x < 6.
    [[nodiscard]] static std::array<int, 6> GetRandom5(int x);
};

}  // namespace core
