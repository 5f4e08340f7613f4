/*
 * Decides what a dish card shows and what its choose button leads to. SelectDish() passes a series
 * of gates in order: stations present, dish in the save, lock open, fish in stock. The first gate
 * that fails ends the choice with its own answer, and only a dish that passes them all moves the
 * phase flow on. Refresh() draws the card from the same station and lock checks, reading the save
 * anew each time.
 */
#include "restaurant/RestaurantDish.h"

#include "ads/UIRewardVideo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"
#include "restaurant/FishBowlLink.h"
#include "restaurant/RestaurantMenu.h"
#include "restaurant/RestaurantRole.h"
#include "save/DataManager.h"

namespace restaurant {

namespace {

constexpr float kGrey = 0.6f;

using presentation::SetShown;

void PlayEffect(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

}  // namespace

void RestaurantDish::Start() {
    Refresh();
}

bool RestaurantDish::IsAvailable() const {
    // A dish without stations would pass the loop below untested, so it is turned down first.
    if (flowNames.empty()) return false;
    const engine::Scenes& scenes = engine::Engine::Get().scenes();
    for (const std::string& name : flowNames)
        if (!scenes.Has(name)) return false;
    return true;
}

// Can run any number of times: the grey is worked out from the stored colours, not the current
// ones, so 1.0 becomes 0.6 and stays there. A dish whose stations are missing may show its lock
// but not the offer.
void RestaurantDish::Refresh() {
    const bool available = IsAvailable();
    SetShown(objComingSoon, !available);
    for (const auto& [ref, colour] : dimmed)
        if (engine::SpriteRenderer* s = ref.get())
            s->color = available ? colour
                                 : engine::Color{colour.r * kGrey, colour.g * kGrey,
                                                 colour.b * kGrey, colour.a};
    const auto dish = save::DataManager::Instance().GetDishData(dishName);
    SetShown(objLock, dish && dish->isLock);
    SetShown(objUnlockOffer, available && dish && dish->isLock);
}

void RestaurantDish::OfferUnlock() {
    ads::UIRewardVideo* panel = ads::UIRewardVideo::Find();
    if (!panel) {
        engine::LogWarning("menu: no rewarded-video panel in the scene; " + dishName +
                           " stays locked");
        PlayEffect(kSoftSound);
        return;
    }
    // While a question is open or a video is awaited, another tap must not replace onClosed or ask
    // again.
    if (panel->waiting() || panel->shown()) return;
    PlayEffect("按钮");
    engine::Log("观看视频解锁" + dishName);
    // Whatever the answer, the cards show the locks as they now stand.
    panel->onClosed = [] {
        // Looks the menu up when the panel closes instead of holding on to this card, as the menu
        // may be gone by then.
        if (RestaurantMenu* menu = RestaurantMenu::Find())
            for (const auto& card : menu->dishes)
                if (RestaurantDish* d = card.get()) d->Refresh();
    };
    panel->RewardVideoUnit_IWannaToUnlock();
}

std::vector<save::FishData> RestaurantDish::MissingFish(const save::Dish& dish) {
    std::vector<save::FishData> missing;
    save::DataManager& data = save::DataManager::Instance();
    for (const std::string& name : dish.listFishes) {
        // A kind the save does not know counts as a stock of 0, so it is reported as missing.
        const save::FishData fish = data.GetFishData(name).value_or(save::FishData{name, 0});
        engine::Log(name + " " + std::to_string(fish.number));
        if (fish.number <= 0) {
            engine::Log("缺" + name);
            missing.push_back(fish);
        }
    }
    return missing;
}

void RestaurantDish::SelectDish() {
    if (!IsAvailable()) {
        // A child must never reach a station that is not in the game yet.
        PlayEffect(kSoftSound);
        engine::Log("即将推出" + dishName);
        return;
    }
    save::DataManager& data = save::DataManager::Instance();
    data.SaveSelectDish(dishName);
    std::optional<save::Dish> dish = data.GetDishData(dishName);
    if (!dish) {
        engine::LogWarning("menu: no dish named " + dishName + " in the save");
        return;
    }
    if (dish->isLock) {
        // A locked dish is offered for a video first; the rewarded video unlocks it.
        OfferUnlock();
        return;
    }
    PlayEffect("按钮");
    presentation::VoiceManager::Instance().PlayVoices(Voice);
    engine::Log("检测是否有足够的鱼");
    const std::vector<save::FishData> missing = MissingFish(*dish);
    if (!missing.empty()) {
        // Out of a fish: the bowl shows what to catch, and the dish does not start.
        engine::Log("开始通知鱼缸高亮所缺鱼类");
        OpenFishBowl(missing);
        return;
    }
    // The customer's pose is saved before the flow is told to move on to the dish's first station.
    RestaurantMenu::SaveRolePose();
    kit::GameManager::Instance().GameFinished();
}

}  // namespace restaurant
