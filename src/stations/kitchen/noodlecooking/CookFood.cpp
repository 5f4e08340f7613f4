/*
 * Carries an ingredient from its resting place into the pot through cookFoodState. A press moves
 * it from wait to move, and letting go returns it to wait; touching the pot during the drag makes
 * it adding and hands it to CookShow. CookShow calls FinishedAdd after waitTime, which destroys
 * the object.
 */
#include "stations/kitchen/noodlecooking/CookFood.h"

#include "core/TouchProbe.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/noodlecooking/CookShow.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"

namespace stations::noodlecooking {

void CookFood::Start() {
    // Home is wherever the object stands when Start runs, so it must be placed before that.
    Init(transform().position().xy());
    if (!Voice.empty()) presentation::VoiceManager::Instance().PlayVoices(Voice);
}

void CookFood::Init(engine::Vec2 pos) {
    originPos = pos;
    transform().SetPosition({pos.x, pos.y, 0});
}

void CookFood::Update() {
    switch (cookFoodState) {
        case CookFoodState::wait:
            UpdateWait();
            break;
        case CookFoodState::move:
            UpdateMove();
            break;
        case CookFoodState::back:
        case CookFoodState::adding:
        case CookFoodState::finished:
            break;
    }
}

void CookFood::UpdateWait() {
    if (core::PressedObject() != &gameObject() || CookShow::Instance().IsCooked()) return;
    cookFoodState = CookFoodState::move;
}

void CookFood::UpdateMove() {
    const engine::Vec2 at = core::TouchWorldPoint();
    transform().SetPosition({at.x, at.y, 0});
    if (core::TouchHeld()) return;
    // The release frame first follows the finger, then snaps home.
    transform().SetPosition({originPos.x, originPos.y, 0});
    cookFoodState = CookFoodState::wait;
}

void CookFood::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only a dragged ingredient counts, so one already in the pot cannot be added twice.
    if (cookFoodState != CookFoodState::move || !other.CompareTag(kPotTag)) return;
    transform().SetPosition(other.gameObject().transform().position() + kInPotOffset);
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, stateID);
    if (engine::ParticleBurst* splash = ps.get()) splash->Play();
    presentation::TipsDirection::Create().Close();
    if (!audioEffectName.empty())
        presentation::AudioManager::Instance().PlayEffect(audioEffectName);
    CookShow::Instance().AddCookFood(*this, waitTime);
    // Leaving move also stops UpdateMove, which would pull the ingredient back to the finger.
    cookFoodState = CookFoodState::adding;
}

void CookFood::FinishedAdd() {
    cookFoodState = CookFoodState::finished;
    gameObject().Destroy();
}

}  // namespace stations::noodlecooking
