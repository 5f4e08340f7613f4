/*
 * Turns the three stored column values into open buttons and moves them on after a win. WriteWin
 * reads the store, lets AfterWin work out the new values on a copy, and writes back just the
 * column the slot belongs to.
 */
#include "minigames/dodge/DodgeProgress.h"

#include "engine/io/Preferences.h"
#include "minigames/dodge/DodgeNames.h"
#include "save/PreferenceKeys.h"

namespace minigames::dodge {

std::array<bool, 9> OpenButtons(const DodgeKeys& keys) {
    std::array<bool, 9> open{};
    open[0] = open[1] = open[2] = true;
    // The robot column counts steps (1, 2), while bombs and targets store the button itself: bombs
    // at 7 opens buttons 4 and 7.
    open[3] = keys.robots >= 1;
    open[6] = keys.robots >= 2;
    open[4] = keys.bombs >= 4;
    open[7] = keys.bombs >= 7;
    open[5] = keys.targets >= 5;
    open[8] = keys.targets >= 8;
    return open;
}

DodgeKeys AfterWin(DodgeKeys keys, int slot) {
    switch (slot) {
        case 0:
            // Replaying the first level must not take back the second step: with robots at 2, slot
            // 0 leaves 2 and button 6 stays open.
            if (keys.robots != 2) keys.robots = 1;
            break;
        case 1:
            if (keys.bombs != 7) keys.bombs = 4;
            break;
        case 2:
            if (keys.targets != 8) keys.targets = 5;
            break;
        case 3:
            keys.robots = 2;
            break;
        case 4:
            keys.bombs = 7;
            break;
        case 5:
            keys.targets = 8;
            break;
        default:
            break;
    }
    return keys;
}

DodgeKeys ReadDodgeKeys() {
    return {save::GetIntPref(kRobotKey, 0), save::GetIntPref(kBombKey, 0),
            save::GetIntPref(kTargetKey, 0)};
}

void WriteWin(int slot) {
    const DodgeKeys before = ReadDodgeKeys();
    const DodgeKeys after = AfterWin(before, slot);
    engine::Preferences& prefs = engine::Preferences::Get();
    // Only the key of the level's column is written, as the game always did.
    if (slot == 0 || slot == 3) prefs.SetInt(kRobotKey, after.robots);
    if (slot == 1 || slot == 4) prefs.SetInt(kBombKey, after.bombs);
    if (slot == 2 || slot == 5) prefs.SetInt(kTargetKey, after.targets);
}

}  // namespace minigames::dodge
