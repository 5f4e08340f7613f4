#pragma once
// What every cooking scene adds to itself for the dish's phase flow:
//
//   kit::PhaseFlow flow = kit::AddPhaseFlow({.allTime = 60});
//   ...when the station's work begins:  kit::SushiMakeTimer::Instance().StartTimer();
//   ...when it is done:                 timer.RecordTime(); timer.StopTimer();
//                                       kit::GameManager::Instance().GameFinished();
//
// AddPhaseFlow builds the GameManager with its phase panel (drawn over the scene on the main
// camera's view, under the tutorial finger; objects "GameManager", "PhasePanel", go button
// "objGo", close button "objCloseBtn"), the SushiMakeTimer with its "mm:ss" display at the top
// right ("SushiMakeTimer", text "textTime"), and the pause button and panel of GameUI. Call it
// once from the scene's builder; the scene should have its main camera (or make it in the same
// builder). The phase chains come from the table "config/scrollDishData".
#include <string>

#include "kit/order/GameManager.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/GameUI.h"
#include "presentation/SceneNames.h"

namespace kit {

struct PhaseFlowOptions {
    bool makeTimer = true;  // false: the scene does not measure cooking time (plating)
    float allTime = 60;     // the station's allowance, seconds
    bool pauseButton = true;
    std::string returnScene = presentation::SceneNames::kTitle;  // the pause panel's way out
};

struct PhaseFlow {
    GameManager* gameManager = nullptr;
    SushiMakeTimer* timer = nullptr;  // null without makeTimer
    presentation::GameUI* gameUI = nullptr;
};

PhaseFlow AddPhaseFlow(const PhaseFlowOptions& options = {});

// The GameManager and its panel alone (AddPhaseFlow calls it).
GameManager& BuildPhasePanel(const ScrollDishTable& table);

}  // namespace kit
