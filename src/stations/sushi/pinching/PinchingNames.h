#pragma once
// The pinching station's object names and counts, in one place for its builder, its bot player
// and its tests (where things are and which gestures work: PinchingSceneBuilder.h).
#include <string>

namespace stations::pinching::PinchingNames {

inline constexpr int kMaxPieces = 3;      // the tray has room for three slots
inline constexpr int kStepsPerPiece = 2;  // the rice, then the topping
inline constexpr int kRicePinches = 3;    // pinches that press the rice
inline constexpr int kToppingPinches = 2;

inline constexpr const char* kStepPrefix = "步骤";     // + 1 ..: the ingredient steps, in order
inline constexpr const char* kRicePrefix = "米饭";     // + piece: the rice source of a piece
inline constexpr const char* kToppingPrefix = "配料";  // + piece: its topping source
inline constexpr const char* kBoard = "案板";
inline constexpr const char* kLeftHand = "LeftHand";
inline constexpr const char* kRightHand = "RightHand";
inline constexpr const char* kShrimpSet = "虾盘";  // the plates of topping beside the board
inline constexpr const char* kSquidSet = "鱿鱼盘";
inline constexpr const char* kTunaSet = "金枪鱼盘";
inline constexpr const char* kTray = "托盘";  // behind the carried slots
inline constexpr const char* kManager = "SushiManager";
inline constexpr const char* kHands = "SushiController";

// "步骤3", "米饭2", "配料2": numbers count from 1.
[[nodiscard]] inline std::string Step(int step) {
    return kStepPrefix + std::to_string(step);
}
[[nodiscard]] inline std::string RiceSource(int piece) {
    return kRicePrefix + std::to_string(piece);
}
[[nodiscard]] inline std::string ToppingSource(int piece) {
    return kToppingPrefix + std::to_string(piece);
}

}  // namespace stations::pinching::PinchingNames
