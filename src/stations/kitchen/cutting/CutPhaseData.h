#pragma once
// One cutting phase of a food item: what the player grabs, the allowed stroke, where the
// knife waits, and how much finger travel the phase needs. Read from the food table
// (CutFoodTable.h); `objWith` is the phase's tool, made with the food.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace stations::cutting {

enum class CutType {
    fromTo = 0,  // the player grabs the knife
    peel = 1,    // the player grabs the food
};

enum class CutDirection {
    upDown = 0,
    leftRight = 1,
    unlimited = 2,  // the knife stays; the finger's angle around it scrubs the cut
    up = 3,
    down = 4,
    left = 5,
    right = 6,
};

struct CutPhaseData {
    CutType cutType = CutType::fromTo;
    CutDirection cutDirection = CutDirection::upDown;
    // The knife's home in the food's space: the home point H in the world is the food's
    // position plus knifePos.
    engine::Vec2 knifePos{};
    engine::Vec3 knifeAngle{};  // degrees, relative to the food
    float cutLength = 1;        // world units of finger travel that complete the phase
    // upDown, leftRight: travel counts only while the knife is nearer than this to H along
    // the stroke's axis (world units).
    float cutRange = 1;
    std::string cutAnimationName;      // scrubbed by the progress
    std::string cutOverAnimationName;  // played once when the phase is complete
    engine::ObjectHandle objWith;      // the knife (or peeling hand) of this phase
};

// The names the food table uses ("fromTo", "upDown", ...); nothing for an unknown name.
[[nodiscard]] std::optional<CutType> CutTypeNamed(const std::string& name);
[[nodiscard]] std::optional<CutDirection> CutDirectionNamed(const std::string& name);

}  // namespace stations::cutting
