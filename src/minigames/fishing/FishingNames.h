#pragma once
// Names and numbers of the fishing game "小游戏钓鱼" that its builder, its bot player and its
// tests share.
#include "engine/Math.h"
#include "presentation/SceneNames.h"
#include "save/PreferenceKeys.h"

namespace minigames::fishing {

inline constexpr const char* kSceneName = presentation::SceneNames::kFishing;

// Objects.
inline constexpr const char* kInputArea = "PlayerController";  // the whole lake takes touches
inline constexpr const char* kArrow = "Arrow";                 // the aim indicator
inline constexpr const char* kFishhook = "Fishhook";
inline constexpr const char* kFishHandler = "FishHandler";  // the rod holder
inline constexpr const char* kLakeSurface = "LakeSurface";
// Tags.
inline constexpr const char* kHookTag = "鱼钩";
inline constexpr const char* kSurfaceTag = "湖面";
// Countdown names.
inline constexpr const char* kGameTimer = "总时间";
inline constexpr const char* kSwimTimerPrefix = "fishWait";  // + the fish's object name
inline constexpr const char* kRestTimerPrefix = "fishMove";  // + the fish's object name
// Preference keys.
inline constexpr const char* kPlayTimesKey = save::PrefKeys::playFishingTimes.key;
inline constexpr const char* kFirstRunKey = save::PrefKeys::runFishing.key;

// Where a finger presses the lake to throw (world units): open water under the boat, away
// from the buttons. The stuck hand shows it, the bot presses it.
inline constexpr engine::Vec2 kLakePressPoint{0, -1.0f};
// Voices.
inline constexpr const char* kThrowVoice = "点击屏幕不放的时间控制鱼线的长度";  // hold, let go
inline constexpr const char* kReelVoice = "点击屏幕把鱼拉上来";  // a fish took the hook

// The scene's tuning (the rod and hook are tuned for a lake as wide as the screen).
inline constexpr float kSurfaceY = 1.2f;  // the water line
inline constexpr float kRodTipX = 1.6f;   // the hook's rest, right of the holder
inline constexpr float kRodTipY = 2.6f;
inline constexpr float kShootSpeed = 3.6f;    // throw distance per second of holding
inline constexpr float kRotateSpeed = 55.0f;  // aim swing, degrees per second
inline constexpr float kBackSpeed = 7.0f;     // the empty hook's return
inline constexpr float kFishTouchRadius = 0.55f;
// Tuned for a four-year-old, who aims roughly and taps slowly: a throw that ends within about a
// fish's length of a fish hooks it, each tap reels the line in a good way, and a hooked fish
// tires before it gets away from a child tapping every few seconds.
inline constexpr float kNearHookRadius = 1.6f;
inline constexpr float kHookForce = 4.0f;            // reeled in per tap, and struggle removed
inline constexpr float kMaxStruggleSeconds = 10.0f;  // a fish nobody taps gets away after this
inline constexpr float kStruggleSpeed = 0.25f;       // how hard a hooked fish drags the hook
inline constexpr float kHookTouchRadius = 0.3f;
// Fish swim wraps: beyond +-kWrapX a fish comes back in on the other side.
inline constexpr float kWrapX = 14.0f;
inline constexpr float kWrapBy = 24.0f;

}  // namespace minigames::fishing
