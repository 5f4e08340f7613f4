#pragma once
// The restaurant scene "餐馆内部": a room three screens wide with six seats, the waiter cat,
// the customer picked on the title, the menu book, the phase panel, the gold counter, the
// pause button and the fish bowl.
//
// Objects a bot finds by name (World::Find) and taps at their screen position:
//   "ResturantRole"                 the customer (its tap area is on this object)
//   "Seat1" .. "Seat6"              the seats (the customer takes a random free one; a tap
//                                   on a seat does nothing)
//   "btnNextPage", "btnPreviousPage" the menu's page buttons
//   "选择_" + dish name            a dish card's choose button, e.g. "选择_虾生寿司"
//   "objGo", "objCloseBtn"          the phase panel's go and close buttons
//   "Gold"                          each coin (its tap area is the child "GoldTouch")
// All of them are scene objects (not interface widgets): their world position is where they
// are drawn; convert with the main camera's WorldToScreen. The interface widgets of the scene
// come from their own builders: the fish bowl ("FishBowlButton", "FishIcon_" + kind, see
// restaurant/FishBowlPanel.h), the pause button ("PauseButton", presentation/GameUI.h) and the gold
// counter ("GoldCounter" with "imageGold" and "textGoldNum").
#include "engine/Scenes.h"

namespace restaurant {

inline constexpr int kSeatCount = 6;
inline constexpr float kRoomMaxCameraX = 38.4f;  // the room is three screens wide

// Builds the scene into the running world (the scene table calls it on load).
void BuildRestaurantScene();

// Registers "餐馆内部".
void RegisterScenes(engine::Scenes& scenes);

}  // namespace restaurant
