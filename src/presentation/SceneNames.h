#pragma once
// Every scene name the game loads by name, compares or tests for, in one place. The phase
// chains of the dishes (config/scrollDishData) name their stations by the same texts.
namespace presentation::SceneNames {

inline constexpr const char* kAgreement = "用户协议";   // agreement screen of the first start
inline constexpr const char* kTitle = "寿司游戏入口";   // title scene
inline constexpr const char* kRestaurant = "餐馆内部";  // restaurant
inline constexpr const char* kFishing = "小游戏钓鱼";   // fishing game
inline constexpr const char* kPuzzle = "寿司迷宫";      // first game of the mini-game menu
inline constexpr const char* kTower = "HighRisers";     // tower-climbing game
inline constexpr const char* kDodgeGame = "DodgeGame";  // dodging game
inline constexpr const char* kFruit = "消灭水果";       // fruit-shooting game
inline constexpr const char* kPinching = "捏寿司";      // pinching station
inline constexpr const char* kPlating = "寿司摆盘";     // plating station
inline constexpr const char* kWrapping = "包海苔";      // nori wrapping station
inline constexpr const char* kGunkan = "军舰寿司";      // gunkan topping station
inline constexpr const char* kRoll = "卷寿司";          // rice spreading, filling and rolling
inline constexpr const char* kMixer = "和面";           // the mixer (the noodle dough)

// The stations of the ramen.
inline constexpr const char* kNoodleMachine = "压面条";
inline constexpr const char* kNoodleCooking = "煮面条";
inline constexpr const char* kCrabPeeling = "剥螃蟹";
inline constexpr const char* kRamenToppings = "拉面配料";

// The stations of the grill and the knife.
inline constexpr const char* kCutting = "切菜";
inline constexpr const char* kSkewer = "烤串";

}  // namespace presentation::SceneNames
