/*
 * Turns a press on a tray item into a piece made by prefFood, placed where the item lies and
 * already being dragged.
 */
#include "stations/sushi/roll/RollSushiFoodMaker.h"

#include "core/TouchProbe.h"
#include "engine/Log.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/roll/RollSushi.h"

namespace stations::roll {

void RollSushiFoodMaker::Update() {
    if (core::PressedObject() != &gameObject()) return;
    engine::Log("点中" + gameObject().name());
    presentation::AudioManager::Instance().PlayEffect("按钮");
    if (!prefFood) return;
    engine::GameObject& piece = prefFood();
    const engine::Vec3 at = transform().position();
    piece.transform().SetPosition({at.x, at.y, 0});
    // The press hit the tray item, not the piece, so the piece's own wait state would not react to
    // it; Move() skips that state.
    if (RollSushi* sushi = piece.GetComponent<RollSushi>()) sushi->Move();
}

}  // namespace stations::roll
