/*
 * Keeps the pool of free seats and drives the menu object and the waiter cat. RestaurantRole draws
 * a seat when the customer is tapped at the door and calls ShowMenu() when it is tapped again at
 * the table. No method here puts a seat back on the list.
 */
#include "restaurant/RestaurantManager.h"

#include <algorithm>

#include "core/Random.h"
#include "presentation/VoiceManager.h"

namespace restaurant {

engine::GameObject* RestaurantManager::GetRandomSeat() {
    // Seats destroyed with their scene cannot be handed out.
    std::erase_if(listSeats, [](const engine::ObjectHandle& s) { return !s.alive(); });
    if (listSeats.empty()) return nullptr;
    // The upper bound has to be exclusive: three seats must give 0, 1 or 2.
    const int index = core::Random::Range(0, static_cast<int>(listSeats.size()));
    engine::GameObject* seat = listSeats[static_cast<std::size_t>(index)].get();
    listSeats.erase(listSeats.begin() + index);
    return seat;
}

bool RestaurantManager::IsFreeSeat(const engine::GameObject& object) const {
    return std::any_of(listSeats.begin(), listSeats.end(),
                       [&](const engine::ObjectHandle& s) { return s.get() == &object; });
}

void RestaurantManager::ShowMenu() {
    if (engine::GameObject* menu = objMenu.get()) menu->SetActive(true);
    presentation::VoiceManager::Instance().PlayVoices("点击菜单挑选你喜欢的寿司");
}

void RestaurantManager::CloseMenu() {
    if (engine::GameObject* menu = objMenu.get()) menu->SetActive(false);
}

void RestaurantManager::PlayWelcome() {
    if (engine::SkeletonAnimation* cat = boneCatWaiter.get()) {
        cat->PlayAnimation(kWelcomeClip, 1);
        // Queued behind the bow, so the cat settles into Idle afterwards instead of cutting the
        // greeting short.
        if (cat->HasClip("Idle")) cat->AddAnimation(0, "Idle", true);
    }
    presentation::VoiceManager::Instance().PlayVoices(
        std::vector<std::string>{"欢迎光临", "点击凳子坐下"});
}

}  // namespace restaurant
