#pragma once
// The parts both result panels share: a dimmed overlay that follows the camera and takes every
// tap, a celebration burst, and the two big buttons (play again, return) with their bounce.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/ParticleBurst.h"

namespace kit {

struct ResultPanelParts {
    engine::GameObject* root = nullptr;   // the overlay's root (the panel's objUI), hidden
    engine::GameObject* plate = nullptr;  // the card in the middle, where pictures go
    engine::ParticleBurst* burst = nullptr;
    engine::GameObject* next = nullptr;  // play again
    engine::GameObject* back = nullptr;  // return
};

// World layer of the result panels: above every scene picture and the phase panel.
inline constexpr int kResultPanelLayer = 900;
// Where a panel's picture and caption go on the card (card units, from its centre): above the
// two buttons, which stand inside the card's lower edge.
inline constexpr engine::Vec3 kResultPictureAt{0, 1.9f, 0};
inline constexpr float kResultPictureSize = 3.2f;
inline constexpr engine::Vec3 kResultCaptionAt{0, -0.55f, 0};

// Builds the parts under `root` (the panel's own object, made by the caller so that the
// callbacks can hold its panel) and hides the root.
ResultPanelParts BuildResultPanelParts(engine::GameObject& root, std::function<void()> onNext,
                                       std::function<void()> onBack);

// Hides the pause button while a result shows: the panel's buttons are the ways on.
void HidePauseButton();

}  // namespace kit
