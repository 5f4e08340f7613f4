#include "core/IndexRandomNum.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Random.h"

namespace core {

namespace {
// Fills out[0..count) with distinct draws from 0..x-1. Each place is redrawn until it differs
// from the places before it, which gives every ordered set the same chance and ends quickly.
template <std::size_t N>
void DrawDistinct(std::array<int, N>& out, std::size_t count, int x, const char* caller) {
    if (x < static_cast<int>(count)) {
        throw std::invalid_argument(std::string(caller) + " needs x >= " + std::to_string(count) +
                                    " to draw " + std::to_string(count) +
                                    " different values, got x = " + std::to_string(x));
    }
    for (std::size_t i = 0; i < count; ++i) {
        int value = 0;
        do {
            value = Random::Range(0, x);
        } while (std::find(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(i), value) !=
                 out.begin() + static_cast<std::ptrdiff_t>(i));
        out[i] = value;
    }
}
}  // namespace

std::array<int, 5> IndexRandomNum::GetRandom(int x) {
    std::array<int, 5> out{};
    DrawDistinct(out, 3, x, "IndexRandomNum::GetRandom");
    return out;
}

std::array<int, 6> IndexRandomNum::GetRandom5(int x) {
    std::array<int, 6> out{};
    DrawDistinct(out, 6, x, "IndexRandomNum::GetRandom5");
    return out;
}

}  // namespace core
