#pragma once
// The gestures the direction pointer shows.
namespace presentation {

enum class TipsDirectionType {
    upDown = 0,     // two-way arrow, vertical
    leftRight = 1,  // two-way arrow, horizontal
    up = 2,         // pointing hand
    down = 3,
    left = 4,
    right = 5,
    rotate = 6,  // turning arrow
    free = 7,    // sliding hand between two points
};

}  // namespace presentation
