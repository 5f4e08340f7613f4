#pragma once
// One dish card of the menu book. Its choose button runs SelectDish(): the choice is saved,
// the dish's fish are checked, and the phase flow starts the first station. A dish whose
// stations are not all in the game yet is shown greyed ("coming soon") and cannot be chosen;
// a dish short of a fish opens the fish bowl with the missing kinds highlighted instead of
// starting. A locked dish shows its lock and the video offer: its choose button asks the
// rewarded-video question (ads/UIRewardVideo) instead of choosing; a watched video unlocks and
// saves the dish, which can then be chosen; a cancel or no video leaves it locked and the menu
// open for the other dishes.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "save/Dish.h"
#include "save/FishData.h"

namespace restaurant {

class RestaurantDish : public engine::Component {
  public:
    static constexpr const char* kSoftSound = "点击错误";

    std::string dishName;
    std::string Voice;
    std::vector<std::string> flowNames;  // station scenes of the dish, in order

    // Card parts shown by state.
    engine::ObjectHandle objLock;
    engine::ObjectHandle objUnlockOffer;  // "watch a video to unlock", shown while locked
    engine::ObjectHandle objComingSoon;
    // Pictures drawn greyed while the dish is not available, with their own colours.
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> dimmed;

    void Start() override;

    void SelectDish();
    // The locked dish's offer: asks the host for a rewarded video for this dish.
    void OfferUnlock();

    // Every station of the dish is a scene of the game.
    [[nodiscard]] bool IsAvailable() const;
    // The fish of `dish` whose stock is 0 or less, logging each kind's stock.
    [[nodiscard]] static std::vector<save::FishData> MissingFish(const save::Dish& dish);
    // Shows the lock and the "coming soon" look as the save and the game stand now.
    void Refresh();
};

}  // namespace restaurant
