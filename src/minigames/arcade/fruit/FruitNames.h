#pragma once
// Names and numbers of the fruit-shooting game "消灭水果" that its builder, its bot player and
// its tests share.
#include "engine/Math.h"
#include "presentation/SceneNames.h"
#include "save/PreferenceKeys.h"

namespace minigames::fruit {

inline constexpr const char* kSceneName = presentation::SceneNames::kFruit;

// Objects.
inline constexpr const char* kGun = "gun";        // the cannon, on the rim
inline constexpr const char* kBarrel = "barrel";  // the cannon's barrel, a child of it
inline constexpr engine::Vec3 kBarrelRest{0, 0.55f, 0};
inline constexpr const char* kHitEffect = "hitEffect";  // the splash where a shell hits
inline constexpr const char* kBornPos = "bornPos";      // the arena's centre (world origin)
inline constexpr const char* kCircle = "circle";        // the rim
inline constexpr const char* kBulletHolder = "bulletHolder";
inline constexpr const char* kFruitName = "fruit";  // every fruit
// Tags.
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kCannonTag = "Player";
inline constexpr const char* kAirWallTag = "AirWall";
// Preference keys.
inline constexpr const char* kDifficultyKey = save::PrefKeys::difficulty.key;
inline constexpr const char* kPlayTimesKey = save::PrefKeys::playFruitTimes.key;
inline constexpr const char* kFirstRunKey = save::PrefKeys::runFruit.key;
// Gold a won round pays.
inline constexpr int kCoinsForAWin = 1;

// The rim picture's width in world units at scale 1 (its radius is half of it).
inline constexpr float kCircleWidth = 8.6f;
// Every rule that grows with the level (hits to make, the rim shrinking, the fruit's speed and
// spawning) stops at this level: past it the rounds stay as hard as at it while the level number
// goes on counting. Beyond about level 22 the rim is so small that a fruit reaches it in a second,
// which the bot wins only sometimes and a child hardly ever; at the doubled speed of level 30 a
// fruit reaches even the full-size rim in a second.
inline constexpr int kHardestLevel = 16;
// The level whose rules a round at `difficulty` is played by.
[[nodiscard]] constexpr int RulesLevel(int difficulty) {
    return difficulty < 0 ? 0 : difficulty > kHardestLevel ? kHardestLevel : difficulty;
}
inline constexpr float kFireSeconds = 0.25f;
inline constexpr float kFruitTouchRadius = 0.5f;
inline constexpr float kBulletTouchRadius = 0.18f;
inline constexpr float kGunTouchRadius = 0.9f;  // generous: a child grabs it easily

}  // namespace minigames::fruit
