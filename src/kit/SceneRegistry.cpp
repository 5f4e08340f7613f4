/*
 * Turns each row of a scene table into a builder registered under the row's name, and keeps a copy
 * of the table so that a piece can later be built by the first row whose piece kind matches.
 */
#include "kit/SceneRegistry.h"

#include "kit/MiniGame.h"
#include "kit/Station.h"

namespace kit {

namespace {

// The rows last registered, for what one scene asks of another scene's row.
SceneTable& Registered() {
    static SceneTable rows;
    return rows;
}

}  // namespace

void RegisterScenes(engine::Scenes& scenes, const SceneTable& table) {
    Registered() = table;
    for (const SceneEntry& entry : table) {
        // The row is captured by value, so the builder doesn't depend on the caller's table living
        // on.
        scenes.Register(entry.name, [entry] {
            if (entry.kind == SceneKind::station) BuildStation(entry);
            if (entry.kind == SceneKind::miniGame) BuildMiniGame(entry);
            if (entry.build) entry.build();
        });
    }
}

engine::GameObject* BuildFinishedPiece(const std::string& dishName, const DishFacts& facts,
                                       engine::GameObject* parent) {
    if (facts.pieceKind == PieceKind::none) return nullptr;
    for (const SceneEntry& entry : Registered())
        if (entry.pieceKind == facts.pieceKind && entry.finishedPiece)
            return &entry.finishedPiece(dishName, facts, parent);
    return nullptr;
}

}  // namespace kit
