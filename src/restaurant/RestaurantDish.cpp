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

constexpr engine::Color kDoneTint{0, 1, 0, 1};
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
    if (flowNames.empty()) return false;
    const engine::Scenes& scenes = engine::Engine::Get().scenes();
    for (const std::string& name : flowNames)
        if (!scenes.Has(name)) return false;
    return true;
}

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
    if (panel->waiting() || panel->shown()) return;
    PlayEffect("按钮");
    engine::Log("观看视频解锁" + dishName);
    // Whatever the answer, the cards show the locks as they now stand.
    panel->onClosed = [] {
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
    RestaurantMenu::SaveRolePose();
    kit::GameManager::Instance().GameFinished();
}

void RestaurantDish::Show() {
    SetShown(objFlow, true);
    save::DataManager& data = save::DataManager::Instance();
    const std::optional<save::Dish> dish = data.GetDishData(dishName);
    curPhase = dish ? dish->curPhase : 0;
    engine::Log("当前阶段为" + std::to_string(curPhase));
    if (curPhase > 0) {
        engine::Log("打钩" + std::to_string(curPhase - 1));
        for (int i = 0; i < curPhase && i < static_cast<int>(objDishIcons.size()); ++i)
            if (engine::SpriteRenderer* icon = objDishIcons[static_cast<std::size_t>(i)].get())
                icon->color = kDoneTint;
    }
    if (curPhase < static_cast<int>(flowNames.size())) {
        engine::Log("检测是否有足够的鱼");
        const std::vector<save::FishData> missing =
            dish ? MissingFish(*dish) : std::vector<save::FishData>{};
        if (missing.empty()) {
            engine::Log("开始进入当前阶段" + flowNames[static_cast<std::size_t>(curPhase)]);
            countdown_.Stop();
            engine::Ref<RestaurantDish> self(this);
            countdown_ = gameObject().StartSequence(
                engine::Sequence().Wait(kFlowCountdownSeconds).Do([self] {
                    if (self) self->EnterCurPhase();
                }));
        } else {
            engine::Log("开始通知鱼缸高亮所缺鱼类");
            OpenFishBowl(missing);
        }
        return;
    }
    engine::Log("全部阶段完成");
    if (dish)
        for (const std::string& fish : dish->listFishes) data.RequireFish(fish, -1);
    if (kit::FactsOfDish(data.GetGameData().selectDishName.value_or("")).eatenAs ==
        kit::EatenAs::noodles) {
        RestaurantRole::Instance().StartEatNoodle();
    } else {
        if (kit::SushiContainers* food = kit::SushiContainers::Find())
            food->MoveFoodTo(RestaurantRole::Instance().TablePoint());
        RestaurantRole::Instance().StartEat();
    }
    Close();
}

void RestaurantDish::EnterCurPhase() {
    countdown_.Stop();
    if (curPhase >= static_cast<int>(flowNames.size())) {
        engine::Log("全部阶段完成");
        return;
    }
    const std::string& scene = flowNames[static_cast<std::size_t>(curPhase)];
    if (loadRequested_ || !engine::Engine::Get().scenes().Has(scene)) {
        if (!loadRequested_) PlayEffect(kSoftSound);
        return;
    }
    loadRequested_ = true;
    RestaurantMenu::SaveRolePose();
    save::DataManager::Instance().SaveSelectDish(dishName);
    presentation::SceneLoader::Instance().LoadScene(scene, false, true);
}

void RestaurantDish::Close() {
    SetShown(objFlow, false);
    countdown_.Stop();
}

}  // namespace restaurant
