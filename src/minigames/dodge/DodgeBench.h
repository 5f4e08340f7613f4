#pragma once
// What `--bench --scene DodgeGame` measures: a fight from its first second (the versus intro and
// the ready-go skipped) with a ninja nothing can hit, so that every measured frame is fighting.
namespace minigames::dodge {

// The level fought: the bomb waves, whose three bombs at a time are the most that move at once.
inline constexpr int kBenchLevel = 5;

void StartBenchFight();

}  // namespace minigames::dodge
