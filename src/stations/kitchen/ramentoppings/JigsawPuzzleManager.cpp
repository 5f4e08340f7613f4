/*
 * Polls two counters, matchedNum and finishBottle, which it reads but does not change, and shows
 * or hides the shakers to match. When finishBottle reaches 2 it asks the station to complete after
 * a delay and hooks the serving of the bowl to that completion. The current manager is reachable
 * through Instance() between Awake and OnDestroy.
 */
#include "stations/kitchen/ramentoppings/JigsawPuzzleManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "kit/Station.h"
#include "presentation/ShownObjects.h"
#include "restaurant/SushiContainers.h"
#include "stations/kitchen/ramentoppings/JigsawPuzzle_Food.h"

namespace stations::ramentoppings {

namespace {
engine::Ref<JigsawPuzzleManager> instance;
}  // namespace

JigsawPuzzleManager* JigsawPuzzleManager::Instance() {
    return instance.get();
}

void JigsawPuzzleManager::Awake() {
    instance = this;
}

void JigsawPuzzleManager::OnDestroy() {
    // Clears the pointer only if it is still this one, so a manager that woke later stays
    // registered.
    if (instance.get() == this) instance = engine::Ref<JigsawPuzzleManager>{};
}

void JigsawPuzzleManager::Update() {
    // finishBottle stays at 2, so without this latch each later frame would ask for completion
    // again.
    if (finished) return;
    if (matchedNum >= needToMatchedNum && finishBottle == 0)
        presentation::SetShown(congHuaBottle, true);
    if (finishBottle == 1) {
        presentation::SetShown(congHuaBottle, false);
        presentation::SetShown(yuMiBottle, true);
    }
    if (finishBottle != 2) return;
    presentation::SetShown(congHuaBottle, false);
    presentation::SetShown(yuMiBottle, false);
    finished = true;
    engine::Log("完成");
    WaitForAnimation(kFinishDelaySeconds);
}

void JigsawPuzzleManager::WaitForAnimation(float seconds) {
    kit::Station& station = kit::Station::Instance();
    // The callback is kept by the station and may outlast this manager, hence the tested Ref.
    engine::Ref<JigsawPuzzleManager> self(this);
    // The bowl is served as the station hands over, after its last bits have landed.
    station.onComplete = [self] {
        if (self) self->ServeBowl();
    };
    // The callback is set before the countdown is started, so it is in place when the station
    // completes.
    station.CompleteAfter(seconds);
}

void JigsawPuzzleManager::ServeBowl() {
    engine::GameObject* served = bowl.get();
    if (!served) return;
    // The toppings in their places go with it.
    for (JigsawPuzzle_Food* food : engine::Engine::Get().world().FindAllOfType<JigsawPuzzle_Food>())
        if (food->foodState == JigsawPuzzle_Food::FoodState::matched)
            food->gameObject().SetParent(served, true);
    // Carried into the restaurant, nothing of it may catch a touch or move by itself.
    for (engine::Collider2D* area : served->GetComponentsInChildren<engine::Collider2D>(true))
        area->SetEnabled(false);
    for (engine::Rigidbody2D* body : served->GetComponentsInChildren<engine::Rigidbody2D>(true))
        body->SetSimulated(false);
    // Comes last, so the bowl is handed on with its toppings attached and its colliders and bodies
    // already switched off.
    restaurant::SushiContainers::Instance().PushSushi(*served);
}

void JigsawPuzzleManager::RaiseToTop(engine::GameObject& object) {
    // Starting from 2, the first object raised gets order 3 and the next 4; all renderers within
    // one object share its number.
    const int order = orderInLayer + 1;
    for (engine::Renderer* picture : object.GetComponentsInChildren<engine::Renderer>(true))
        picture->sortingOrder = order;
    orderInLayer = order;
}

}  // namespace stations::ramentoppings
