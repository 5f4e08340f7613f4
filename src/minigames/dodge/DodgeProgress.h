#pragma once
// The dodging game's progress in the preference store: one key per enemy column ("DodgeGameindex"
// robots, "DodgeGameindex1" bombs, "DodgeGameindex2" targets), each holding the highest open
// button of its column (0-based). Buttons 1 to 3 are always open.
#include <array>

namespace minigames::dodge {

// The three stored values, in column order (robots, bombs, targets).
struct DodgeKeys {
    int robots = 0;
    int bombs = 0;
    int targets = 0;
    constexpr bool operator==(const DodgeKeys&) const = default;
};

// Which of the nine buttons (0-based) are open for these stored values.
[[nodiscard]] std::array<bool, 9> OpenButtons(const DodgeKeys& keys);
// The values after winning a level of progress slot `slot` (0..5); other slots change nothing.
[[nodiscard]] DodgeKeys AfterWin(DodgeKeys keys, int slot);

// The stored values (0 when missing) and writing the one a win changes.
[[nodiscard]] DodgeKeys ReadDodgeKeys();
void WriteWin(int slot);

}  // namespace minigames::dodge
