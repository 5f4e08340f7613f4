#pragma once
// The restaurant's host: hands out the free seats, opens and closes the menu book and lets the
// waiter cat greet the customer.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"

namespace restaurant {

class RestaurantManager : public core::SceneRole<RestaurantManager> {
  public:
    static constexpr const char* kWelcomeClip = "Welcome";

    std::vector<engine::ObjectHandle> listSeats;  // free seats; a seat leaves the list when taken
    engine::Ref<engine::SkeletonAnimation> boneCatWaiter;
    engine::ObjectHandle objMenu;

    void Awake() override { RegisterInstance(); }

    // A free seat drawn uniformly and taken off the list; null when none is left.
    engine::GameObject* GetRandomSeat();
    [[nodiscard]] bool IsFreeSeat(const engine::GameObject& object) const;

    void ShowMenu();
    void CloseMenu();
    // The waiter bows and the greeting lines play one after the other.
    void PlayWelcome();
};

}  // namespace restaurant
