/*
 * Creates food from randomly picked templates, parents it under this object and keeps references
 * to it for later broadcasts. Flying food hears of the end of the skewering through an event,
 * while roasting steps and collider changes go straight to what Foods() returns, so food missing
 * from listFood gets neither of these.
 */
#include "stations/kitchen/skewer/FoodsManager.h"

#include <algorithm>

#include "core/Random.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "stations/kitchen/skewer/SkewerNames.h"

namespace stations::skewer {

void FoodsManager::Start() {
    for (int i = 0; i < kFoodsInTheAir; ++i) MakeFood();
}

Food* FoodsManager::MakeFood() {
    if (prefFoods.empty()) {
        engine::LogWarning("skewer: no food templates");
        return nullptr;
    }
    const int kind = core::Random::Range(0, static_cast<int>(prefFoods.size()));
    engine::GameObject& object = prefFoods[static_cast<std::size_t>(kind)]();
    object.SetParent(&gameObject(), false);
    Food* food = object.GetComponent<Food>();
    if (!food) {
        engine::LogWarning("skewer: food template without Food: " + object.name());
        return nullptr;
    }
    listFood.emplace_back(food);
    return food;
}

void FoodsManager::RemoveFood(const Food& food) {
    // Also sweeps out references whose food is already gone, so dead entries do not pile up.
    std::erase_if(listFood, [&](const engine::Ref<Food>& f) { return f.get() == &food || !f; });
}

void FoodsManager::AddFood(Food& food) {
    // Listing the same food twice would make NextRoastPhase darken it two steps in one stage.
    const bool listed = std::any_of(listFood.begin(), listFood.end(),
                                    [&](const engine::Ref<Food>& f) { return f.get() == &food; });
    if (!listed) listFood.emplace_back(&food);
}

void FoodsManager::ForkFinished() {
    eventForkFinished.Invoke();
}

// Food marked for destruction is left out even while its reference still resolves. Callers walk a
// copy, so listFood may change during their loop.
std::vector<Food*> FoodsManager::Foods() const {
    std::vector<Food*> out;
    for (const engine::Ref<Food>& f : listFood)
        if (Food* food = f.get(); food && !food->gameObject().destroyPending()) out.push_back(food);
    return out;
}

void FoodsManager::NextRoastPhase() {
    const std::vector<Food*> foods = Foods();
    engine::Log("食物数量 " + std::to_string(foods.size()));
    for (Food* food : foods) food->NextRoastPhase();
}

void FoodsManager::RemoveCollider() {
    for (Food* food : Foods())
        if (auto* area = food->gameObject().GetComponent<engine::Collider2D>())
            area->SetEnabled(false);
}

}  // namespace stations::skewer
