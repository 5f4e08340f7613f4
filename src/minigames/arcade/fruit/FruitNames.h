#pragma once
// Names and numbers of the fruit-shooting game "消灭水果" that its builder, its bot player and
// its tests share.
#include "presentation/SceneNames.h"

namespace minigames::fruit {

inline constexpr const char* kSceneName = presentation::SceneNames::kFruit;

// Objects.
inline constexpr const char* kGun = "gun";          // the cannon, on the rim
inline constexpr const char* kBornPos = "bornPos";  // the arena's centre (world origin)
inline constexpr const char* kCircle = "circle";    // the rim
inline constexpr const char* kBulletHolder = "bulletHolder";
inline constexpr const char* kFruitName = "fruit";  // every fruit
// Tags.
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kCannonTag = "Player";
inline constexpr const char* kAirWallTag = "AirWall";
// Preference keys.
inline constexpr const char* kDifficultyKey = "difficulty";
inline constexpr const char* kPlayTimesKey = "playKillFoodTimes";
inline constexpr const char* kFirstRunKey = "runKillFruits";
// Gold a won round pays.
inline constexpr int kCoinsForAWin = 1;

// The rim picture's width in world units at scale 1 (its radius is half of it).
inline constexpr float kCircleWidth = 8.6f;
// The rim never shrinks below this scale: the arena stays playable at any level.
inline constexpr float kMinCircleScale = 0.4f;
inline constexpr float kFireSeconds = 0.25f;
inline constexpr float kFruitTouchRadius = 0.5f;
inline constexpr float kBulletTouchRadius = 0.18f;
inline constexpr float kGunTouchRadius = 0.9f;  // generous: a child grabs it easily

}  // namespace minigames::fruit
