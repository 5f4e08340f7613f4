#pragma once
// The shape every panel of this folder shares: its own canvas, a screen-wide mask that takes
// every touch meant for the scene below, and a rounded plate in the middle. Sizes in canvas
// pixels of the 1920 x 1080 design view.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ads {

struct Modal {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* mask = nullptr;  // shown and hidden as "the panel"
    engine::GameObject* plate = nullptr;
};

// Sorting orders: above the scene's own canvases and the pause panel (600), below the scene
// loader's cover (30000) except the gate, which must lie above every panel that asks for it.
inline constexpr int kPanelOrder = 5000;
inline constexpr int kHostCardOrder = 8000;
inline constexpr int kGateOrder = 30500;
// A square that covers the view in landscape and in portrait.
inline constexpr engine::Vec2 kCoverAllPixels{2200, 2200};

// Shrinks `plate` (a widget) to fit the width of the view as it is now (a portrait scene is
// narrower than a landscape plate); a plate that fits keeps scale 1.
void FitToView(engine::GameObject& plate);

// True while the running scene is laid out upright (portrait).
[[nodiscard]] bool ScreenIsPortrait();

// `parent`: null for a root canvas of the running scene. The mask starts hidden.
Modal MakeModal(const std::string& name, int sortingOrder, engine::Vec2 plateSize,
                engine::GameObject* parent = nullptr);

// The text that fits the run's language, with "\n" breaking lines (texts the panels write).
[[nodiscard]] std::string Lines(const char* zh, const char* en);

}  // namespace ads
