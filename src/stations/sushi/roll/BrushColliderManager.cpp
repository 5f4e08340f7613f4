/*
 * Runs the spreading as a state machine: pressing the brush leads from wait to move, lifting the
 * finger leads back, and touching the last point starts the fade that ends in showOver and opens
 * the fillings stage. Touches arrive through HiddenCollider, which BrushCollider calls in the move
 * state. Painting in DrawMask is switched on when move begins and off when it ends. Start gathers
 * the points but leaves colliderCount alone, so that number must be set to match them.
 */
#include "stations/sushi/roll/BrushColliderManager.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/StuckHand.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"
#include "stations/sushi/roll/DrawMask.h"
#include "stations/sushi/roll/RollNames.h"
#include "stations/sushi/roll/RollSushiManager.h"

namespace stations::roll {

void BrushColliderManager::Start() {
    for (engine::GameObject* point :
         engine::Engine::Get().world().FindAllWithTag(roll::kSpreadPointTag))
        spreadPoints_.emplace_back(point);
    // The fade adds to the alpha it finds, so the layer has to start at zero.
    if (engine::SpriteRenderer* layer = imgDraw.get()) layer->SetAlpha(0);
    presentation::TipsFinger::Create().Show(BrushGrip());
    if (!Voice.empty()) presentation::VoiceManager::Instance().PlayVoices(Voice);
}

engine::Vec2 BrushColliderManager::BrushGrip() const {
    const engine::GameObject* brush = objBrush.get();
    if (!brush) return {};
    return brush->transform().position().xy() -
           engine::Vec2{roll::kBrushOffset, roll::kBrushOffset};
}

bool BrushColliderManager::IsBrush(const engine::GameObject* object) const {
    const engine::GameObject* brush = objBrush.get();
    // The brush tip is a child with its own trigger, so a press may report either object.
    return brush && object && (object == brush || object->parent() == brush);
}

void BrushColliderManager::Update() {
    switch (bcmState) {
        case BCMState::wait:
            UpdateWait();
            break;
        case BCMState::move:
            UpdateMove();
            break;
        case BCMState::showing:
            UpdateShowing();
            break;
        case BCMState::showOver:
            break;
    }
}

void BrushColliderManager::UpdateWait() {
    if (!IsBrush(core::PressedObject())) return;
    engine::Log("点中" + gameObject().name());
    DrawMask::Instance().SetAble(true);
    presentation::TipsFinger::Create().Close();
    if (const engine::SpriteRenderer* layer = imgDraw.get()) {
        const engine::Vec3 at = layer->transform().position();
        presentation::TipsDirection::Create().Show(at.x, at.y,
                                                   presentation::TipsDirectionType::rotate);
    }
    bcmState = BCMState::move;
}

void BrushColliderManager::UpdateMove() {
    engine::GameObject* brush = objBrush.get();
    if (!core::TouchHeld()) {
        // The brush stays where it was let go, so the finger hint below points at its present
        // bristles.
        DrawMask::Instance().SetAble(false);
        presentation::TipsFinger::Create().Show(BrushGrip());
        presentation::TipsDirection::Create().Close();
        kit::StuckHand::Create().ExpectNothing();
        bcmState = BCMState::wait;
        return;
    }
    // The brush hangs beside the finger, its bristles under it.
    if (brush)
        brush->transform().SetPosition(
            {core::TouchWorldPoint() + engine::Vec2{roll::kBrushOffset, roll::kBrushOffset}, 0});
    GuideToNextPoint();
}

void BrushColliderManager::GuideToNextPoint() {
    const engine::Vec2 bristles = BrushGrip();
    const engine::GameObject* nearest = nullptr;
    float best = 0;
    for (const engine::ObjectHandle& handle : spreadPoints_) {
        const engine::GameObject* point = handle.get();
        // Points already counted are inactive, which leaves those still to be touched to compete
        // for nearest.
        if (!point || !point->activeSelf()) continue;
        const float d = engine::Vec2::Distance(point->transform().position().xy(), bristles);
        if (!nearest || d < best) {
            nearest = point;
            best = d;
        }
    }
    kit::StuckHand& hand = kit::StuckHand::Create();
    if (!nearest) {
        hand.ExpectNothing();
        return;
    }
    // The rubbing arrow says "rub"; the hand says where: one pointer at a time. The stage's
    // line is said again with it.
    hand.onShown = [voice = Voice] {
        presentation::TipsDirection::Create().Close();
        if (!voice.empty()) presentation::VoiceManager::Instance().PlayVoices(voice);
    };
    // Repeated each held frame, because the start moves with the brush and the goal changes as
    // points vanish.
    hand.ExpectDrag(bristles, nearest->transform().position().xy());
}

void BrushColliderManager::UpdateShowing() {
    engine::SpriteRenderer* layer = imgDraw.get();
    const float dt = engine::Engine::Get().clock().deltaTime();
    // Without a layer alpha stays 1, so the stage still finishes, on its first showing frame.
    float alpha = 1;
    if (layer) {
        // At 1.0 per second a frame of 0.02 s takes alpha from 0.50 to 0.52; the cap makes it end
        // at exactly 1.
        alpha = std::min(1.0f, layer->GetAlpha() + kShowPerSecond * dt);
        layer->SetAlpha(alpha);
    }
    if (alpha < 1) return;
    engine::Log("显示完毕");
    // From here Update does nothing more, so the next stage is started once.
    bcmState = BCMState::showOver;
    // The painted rice lies wholly under the whole layer now.
    if (DrawMask::exists()) DrawMask::Instance().gameObject().SetActive(false);
    presentation::TipsFinger::Create().Close();
    presentation::TipsDirection::Create().Close();
    if (engine::GameObject* unshow = objUnshow.get()) unshow->SetActive(false);
    RollSushiManager::Instance().StartAddFood();
}

void BrushColliderManager::HiddenCollider() {
    // With 2 points left this touch gives 1 and the rubbing goes on; the next gives 0 and falls
    // through to the fade.
    --colliderCount;
    presentation::AudioManager::Instance().PlayEffect("刷1");
    kit::StuckHand::Create().Progress();
    if (colliderCount > 0) return;
    engine::Log("开始显示");
    kit::StuckHand::Create().ExpectNothing();
    if (engine::GameObject* brush = objBrush.get()) brush->SetActive(false);
    DrawMask::Instance().SetAble(false);
    // Leaving move also makes BrushCollider ignore further points, so the count is not taken below
    // zero.
    bcmState = BCMState::showing;
}

}  // namespace stations::roll
