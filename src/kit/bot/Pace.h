#pragma once
// How fast and how surely the bot's hand moves. The bot plays like a quick child by default;
// the child's pace is that of a small child: it looks and thinks before each touch (a pause
// drawn from a seeded sequence), moves its finger at a child's speed and now and then misses,
// touching beside what it meant and trying again. Fairness checks play at the child's pace.
#include <cstdint>

namespace bot {

struct Pace {
    float settleSeconds = 0.6f;    // after entering a scene, before the first touch
    float minPauseSeconds = 0.2f;  // the range of the pause after each touch
    float maxPauseSeconds = 0.45f;
    float slideFactor = 1;           // slides and drags take this many times as long
    float missChance = 0;            // a touch that lands beside its target first
    float missPixels = 0;            // how far beside
    std::uint32_t seed = 20240611u;  // of the pauses and the misses

    [[nodiscard]] static Pace Quick() { return {}; }
    // A small child: 2 to 6 s before each touch, drags at a third of the bot's speed, one
    // touch in five beside its target (as slow as a four-year-old played by mouse).
    [[nodiscard]] static Pace Child(std::uint32_t seed) {
        return {.settleSeconds = 1.5f,
                .minPauseSeconds = 2.0f,
                .maxPauseSeconds = 6.0f,
                .slideFactor = 3.0f,
                .missChance = 0.2f,
                .missPixels = 70.0f,
                .seed = seed};
    }
};

}  // namespace bot
