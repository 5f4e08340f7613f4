/*
 * Moves the station on from two counters that the pieces raise: a topping adds to matchedNum as it
 * touches its shadow, an emptied shaker adds one to finishBottle. Update polls both, shows or
 * hides the shakers to suit, and at the second empty shaker latches finished and asks the station
 * to complete after a delay. ServeBowl then runs from the station's callback, not from Update.
 * RaiseToTop advances the draw order that the shakers also read and set for their bits.
 */
#include "stations/kitchen/ramentoppings/RamenToppingsManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "kit/Station.h"
#include "kit/carried/SushiContainers.h"
#include "presentation/ShownObjects.h"
#include "stations/kitchen/ramentoppings/ToppingPiece.h"

namespace stations::ramentoppings {

namespace {
engine::Ref<RamenToppingsManager> instance;
}  // namespace

RamenToppingsManager* RamenToppingsManager::Instance() {
    return instance.get();
}

void RamenToppingsManager::Awake() {
    instance = this;
}

void RamenToppingsManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that woke later keeps its place.
    if (instance.get() == this) instance = engine::Ref<RamenToppingsManager>{};
}

void RamenToppingsManager::Update() {
    if (finished) return;
    if (matchedNum >= needToMatchedNum && finishBottle == 0)
        presentation::SetShown(scallionShaker, true);
    if (finishBottle == 1) {
        presentation::SetShown(scallionShaker, false);
        presentation::SetShown(cornShaker, true);
    }
    if (finishBottle != 2) return;
    presentation::SetShown(scallionShaker, false);
    presentation::SetShown(cornShaker, false);
    finished = true;
    engine::Log("完成");
    WaitForAnimation(kFinishDelaySeconds);
}

void RamenToppingsManager::WaitForAnimation(float seconds) {
    kit::Station& station = kit::Station::Instance();
    // A Ref instead of a bare `this`, since the callback runs later and the manager may be gone by
    // then.
    engine::Ref<RamenToppingsManager> self(this);
    // The bowl is served as the station hands over, after its last bits have landed.
    station.onComplete = [self] {
        if (self) self->ServeBowl();
    };
    station.CompleteAfter(seconds);
}

// Toppings are put under the bowl first, because the loops after that search only below it. The
// sprinkled bits are there already, through the bowl's holder.
void RamenToppingsManager::ServeBowl() {
    engine::GameObject* served = bowl.get();
    if (!served) return;
    // The toppings in their places go with it.
    for (ToppingPiece* food : engine::Engine::Get().world().FindAllOfType<ToppingPiece>())
        if (food->foodState == ToppingPiece::FoodState::matched)
            food->gameObject().SetParent(served, true);
    // Carried into the restaurant, nothing of it may catch a touch or move by itself.
    for (engine::Collider2D* area : served->GetComponentsInChildren<engine::Collider2D>(true))
        area->SetEnabled(false);
    for (engine::Rigidbody2D* body : served->GetComponentsInChildren<engine::Rigidbody2D>(true))
        body->SetSimulated(false);
    kit::SushiContainers::Instance().PushSushi(*served);
}

// A dragged topping calls this every frame, so the order climbs by one a frame: from 2, thirty
// frames lead to 32. All pictures of one object get the same order.
void RamenToppingsManager::RaiseToTop(engine::GameObject& object) {
    const int order = orderInLayer + 1;
    for (engine::Renderer* picture : object.GetComponentsInChildren<engine::Renderer>(true))
        picture->sortingOrder = order;
    orderInLayer = order;
}

}  // namespace stations::ramentoppings
