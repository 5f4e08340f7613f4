#include "stations/kitchen/noodlecooking/IngredientGuide.h"

#include "engine/Engine.h"
#include "kit/StuckHand.h"
#include "presentation/TipsDirection.h"
#include "presentation/VoiceManager.h"

namespace stations::noodlecooking {

namespace {
using FoodState = CookFood::CookFoodState;
}  // namespace

void IngredientGuide::Start() {
    engine::Ref<IngredientGuide> self(this);
    kit::StuckHand::Create().onShown = [self] {
        if (!self) return;
        if (const CookFood* food = self->food_.get(); food && !food->Voice.empty())
            presentation::VoiceManager::Instance().PlayVoices(food->Voice);
    };
}

void IngredientGuide::Update() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    CookFood* food = nullptr;
    for (CookFood* f : engine::Engine::Get().world().FindAllOfType<CookFood>())
        if (f->cookFoodState == FoodState::wait || f->cookFoodState == FoodState::move) food = f;
    const bool same = food && food == food_.get();
    const FoodState before = same ? lastState_ : FoodState::finished;
    food_ = food;
    const engine::GameObject* pot = objPot.get();
    if (!food || !pot) {
        hand.ExpectNothing();
        return;
    }
    lastState_ = food->cookFoodState;
    if (food->cookFoodState == FoodState::move) {
        if (before == FoodState::wait) hand.Progress();  // picked up
        hand.ExpectNothing();
        return;
    }
    // Into the pot where the ingredients drop in.
    hand.ExpectDrag(food->originPos, (pot->transform().position() + CookFood::kInPotOffset).xy());
    if (before == FoodState::move) hand.Mistake();  // let go outside the pot
    // One hand at a time: the dragging hand shows the way, so the pointer beside the food goes.
    if (hand.isShown()) presentation::TipsDirection::Create().Close();
}

}  // namespace stations::noodlecooking
