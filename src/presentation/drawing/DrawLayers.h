#pragma once
// Drawing layers of the restaurant's pictures and of the panels drawn over any scene. The
// tutorial finger (presentation's pointer layer, 100) stays above them all.
namespace presentation {

inline constexpr int kRoomLayer = 0;         // walls, floor, decorations
inline constexpr int kFurnitureLayer = 5;    // seats and tables
inline constexpr int kFigureLayer = 10;      // customers and the waiter
inline constexpr int kFoodLayer = 15;        // carried food in front of the customer
inline constexpr int kCoinLayer = 20;        // gold coins
inline constexpr int kBubbleLayer = 25;      // hint bubbles
inline constexpr int kMenuLayer = 80;        // the menu book (80 .. 88)
inline constexpr int kPhasePanelLayer = 91;  // the phase panel (91 .. 98)

}  // namespace presentation
