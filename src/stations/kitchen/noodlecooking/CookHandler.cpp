/*
 * Drives the heat marker along its track while in the fire state and reports its zone crossings.
 * Entering or leaving the zone changes the face, CookShow's cooking state, FirePointMove and
 * IsOnFire together.
 */
#include "stations/kitchen/noodlecooking/CookHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "stations/kitchen/noodlecooking/CookShow.h"
#include "stations/kitchen/noodlecooking/FirePointMove.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"

namespace stations::noodlecooking {

void CookHandler::Update() {
    if (cookHandlerState != CookHandlerState::fire) return;
    engine::Vec3& at = transform().localPosition;
    const float dt = engine::Engine::Get().clock().deltaTime();
    // With both speeds at 1 the marker stands still; one AddFire makes it drift 0.17 units per
    // second, about 6 seconds for a track of length 1. Clamping holds the position only, so the
    // speed stays as set at either end.
    at.x = std::clamp(at.x + dt * (fireAddSpeed - fireReduceSpeed), minX, maxX);
    at.z = 0;
}

void CookHandler::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(kZoneTag)) return;
    ShowFace(normal);
    CookShow::Instance().AddCookTime();
    FirePointMove::Instance().ContinueExcept();
    IsOnFire = true;
}

void CookHandler::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag(kZoneTag)) return;
    ShowFace(upset);
    CookShow::Instance().Wait();
    FirePointMove::Instance().PauseExcept();
    IsOnFire = false;
}

void CookHandler::ShowFace(const std::string& glyph) {
    if (engine::SpriteRenderer* sprite = face.get()) sprite->SetGlyph(glyph);
}

}  // namespace stations::noodlecooking
