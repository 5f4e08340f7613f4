#pragma once
// The table of the nine level buttons ("config/dodgeLevels"): button i starts the versus intro of
// an intro kind with a countdown and a progress slot; the intro kind names the intro animation
// and the level template to build.
#include <string>
#include <vector>

namespace minigames::dodge {

struct DodgeIntro {
    int kind = 0;
    std::string animation;  // the versus clip
    int templateIndex = 0;  // `_index`: the level template to build
};

struct DodgeLevel {
    int button = 0;  // 1..9
    int introKind = 0;
    float countdownSeconds = 10;
    int slot = 0;  // progress slot `_dgindex`, 0..5
};

struct DodgeLevelTable {
    std::vector<DodgeIntro> intros;
    std::vector<DodgeLevel> levels;

    // Null when the table has no such entry.
    [[nodiscard]] const DodgeIntro* Intro(int kind) const;
    [[nodiscard]] const DodgeLevel* Level(int button) const;
};

// The table at `path`; empty (with a warning) when it is unreadable or an entry is out of range,
// so that no button starts a level the game cannot build.
[[nodiscard]] DodgeLevelTable LoadDodgeLevelTable(const std::string& path);

}  // namespace minigames::dodge
