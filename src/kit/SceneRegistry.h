#pragma once
// Registers every row of a scene table with the engine's scenes: a station row gets the kit's
// station lifecycle (kit::Station, the phase flow and its make timer) and a mini-game row the
// mini-game lifecycle (kit::MiniGame) before the row's own builder runs.
#include "engine/Scenes.h"
#include "kit/SceneEntry.h"

namespace kit {

void RegisterScenes(engine::Scenes& scenes, const SceneTable& table);

// A finished piece of the dish `dishName` (of `facts`' kind) made by the station of the last
// registered table that makes that kind, under `parent`; null when no station does.
engine::GameObject* BuildFinishedPiece(const std::string& dishName, const DishFacts& facts,
                                       engine::GameObject* parent);

}  // namespace kit
