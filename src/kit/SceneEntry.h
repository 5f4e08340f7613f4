#pragma once
// One row of the table of scenes: everything the game, the bot and the tests need to know about
// a scene. A station or mini-game is its own folder, which declares its row, plus one line of
// app/SceneList.def; the scene registry, the bot director, `--bench` and the test fixtures all
// read the same rows (app/SceneTable.cpp).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "kit/bot/ScenePlayer.h"
#include "kit/order/DishFacts.h"

namespace kit {

enum class SceneKind {
    place,     // the title, the restaurant: no station lifecycle
    station,   // a cooking step of a dish: make timer, phase flow
    miniGame,  // a game of its own: levels, pause, result panel
};

// What a station does once its work is done.
enum class Ending {
    // Tells the dish's phase flow; a station that is no step of the chosen dish (started on its
    // own with --scene) goes back to the title instead.
    phaseFlow,
    title,  // always back to the title
};

struct SceneEntry {
    std::string name;  // the scene name, as the loader and the phase chains use it
    SceneKind kind = SceneKind::station;
    // Stations: the make timer's allowance and whether this scene runs the make timer at all.
    float allowanceSeconds = 60;
    bool measuresTime = true;
    Ending ending = Ending::phaseFlow;
    // Stations and mini-games: the pause button and panel, whose return goes to the title.
    bool pauseButton = true;
    // `--bench` measures the scene while its bot player plays it (for a scene that stands
    // still behind a menu until it is touched).
    bool benchPlayed = false;
    // Builds the scene's objects. For stations and mini-games the kit has already made the
    // lifecycle object (kit::Station / kit::MiniGame) when this runs.
    std::function<void()> build;
    // Puts the built scene where `--bench` should measure it, e.g. a game in the middle of play
    // rather than on its level panel; null measures the scene as it starts.
    std::function<void()> benchSetUp = {};
    // The bot's player of this scene; null when the bot cannot play it. `goal` is what the bot
    // was asked to play (a dish name or a scene name).
    std::function<std::unique_ptr<bot::ScenePlayer>(const std::string& goal)> player;
    // A station whose work is a carried piece of `pieceKind`: builds a finished piece of the
    // dish `dishName` (with `facts`) under `parent`, at its origin, looking as the station
    // leaves it. A later station started on its own shows it in place of the piece it would
    // have been carried (the plating's stand-in), and the dish's picture is painted from it
    // (kit/carried/DishPicture.h). It must take no touch.
    PieceKind pieceKind = PieceKind::none;
    std::function<engine::GameObject&(const std::string& dishName, const DishFacts& facts,
                                      engine::GameObject* parent)>
        finishedPiece = {};
};

using SceneTable = std::vector<SceneEntry>;

// The player factory of a row whose scene player needs nothing of the goal.
template <class P>
auto PlayerOf() {
    return [](const std::string&) -> std::unique_ptr<bot::ScenePlayer> {
        return std::make_unique<P>();
    };
}

// The row of `name`; null when the table has none.
[[nodiscard]] const SceneEntry* FindScene(const SceneTable& table, const std::string& name);

}  // namespace kit
