/*
 * Runs the pieces off one counter, curPhase, which picks the tray slot and numbers the piece.
 * Start makes the first piece; NextPhase then steps the counter and makes another, or completes
 * the station when there is no slot left.
 */
#include "stations/sushi/wrapping/WrapSushiManager.h"

#include <string>

#include "engine/Log.h"
#include "kit/Station.h"
#include "stations/sushi/wrapping/WrappingNames.h"

namespace stations::wrapping {

void WrapSushiManager::Start() {
    CreateSushi();
}

engine::GameObject* WrapSushiManager::GetCurPhaseContainer() const {
    if (curPhase < 0 || curPhase >= static_cast<int>(objContainers.size())) return nullptr;
    return objContainers[static_cast<std::size_t>(curPhase)].get();
}

void WrapSushiManager::CreateSushi() {
    engine::GameObject* slot = GetCurPhaseContainer();
    if (!prefSushi || !slot) {
        engine::LogWarning("wrapping: no piece template or slot for piece " +
                           std::to_string(curPhase + 1));
        return;
    }
    engine::GameObject& piece = prefSushi();
    // Names count from 1: curPhase 0 gives "饭团1", which WrappingPlayer looks up.
    piece.SetName(wrapping::kPiecePrefix + std::to_string(curPhase + 1));
    piece.SetParent(slot, true);
    current_ = &piece;
}

void WrapSushiManager::NextPhase() {
    ++curPhase;
    current_ = {};
    if (GetCurPhaseContainer()) {
        CreateSushi();
        return;
    }
    // Further calls past the end still raise curPhase, but Complete runs once.
    if (finished_) return;
    finished_ = true;
    engine::Log("完成");
    kit::Station::Instance().Complete();
}

}  // namespace stations::wrapping
