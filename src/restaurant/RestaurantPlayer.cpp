/*
 * Plays the restaurant for the bot, choosing at most one tap in each pass through Play(). The Play
 * helpers are asked in a fixed order, and the first that returns true owns the moment, even if it
 * only notes that it is waiting; the customer is tapped when none of them claims it. Watch() taps
 * nothing: it compares the room with what it saw last time and writes coins and served dishes to
 * the ledger. Counters such as unlockOffers_ and pageTurns_ run from Begin() through the whole
 * visit.
 */
#include "restaurant/RestaurantPlayer.h"

#include "ads/UIRewardVideo.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "restaurant/FishBowl.h"
#include "restaurant/Gold.h"
#include "restaurant/RestaurantMenu.h"
#include "restaurant/RestaurantRole.h"
#include "save/DataManager.h"

namespace restaurant {

namespace {

constexpr const char* kCustomer = "ResturantRole";
constexpr const char* kCoin = "Gold";
constexpr const char* kCoinTouch = "GoldTouch";
constexpr const char* kChoosePrefix = "选择_";

}  // namespace

void RestaurantPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    pageStep_ = 1;
    chooseTaps_ = pageTurns_ = coinTaps_ = unlockOffers_ = 0;
    coinsTapped_.clear();
}

bool RestaurantPlayer::playsWhileClockStopped() const {
    const ads::UIRewardVideo* panel = ads::UIRewardVideo::Find();
    return panel && panel->shown();
}

void RestaurantPlayer::Play(bot::BotActions& act) {
    // The order matters: the video question lies over the room and must be answered first, and
    // coins on the table go before panels and menu. PlayCustomer comes last, as it has no way to
    // pass the turn on.
    if (PlayUnlock(act) || PlayCoins(act) || PlayPhasePanel(act) || PlayFishBowl(act) ||
        PlayMenu(act))
        return;
    PlayCustomer(act);
}

void RestaurantPlayer::Watch(bot::Ledger& ledger) {
    // Collects the ids of the coins in flight now. A coin that was in coinsFlying_ last time and
    // is missing from this set has landed and is counted; since the set is then replaced, it is
    // counted once.
    std::set<std::uint64_t> flying;
    for (const Gold* coin : engine::Engine::Get().world().FindAllOfType<Gold>())
        if (coin->goldState == Gold::GoldState::beTouch ||
            coin->goldState == Gold::GoldState::beSave)
            flying.insert(coin->gameObject().id());
    for (const std::uint64_t id : coinsFlying_)
        if (!flying.contains(id)) ++ledger.coinsCollected;
    coinsFlying_ = std::move(flying);
    const RestaurantRole* role = RestaurantRole::Find();
    const bool eating = role && role->roleState == RestaurantRole::RoleState::eatting;
    // Only the change into eatting counts, so a meal that lasts many calls is one dish served.
    if (eating && !eating_)
        if (const std::optional<std::string> dish =
                save::DataManager::Instance().GetGameData().selectDishName)
            ++ledger.dishesServed[*dish];
    eating_ = eating;
}

bool RestaurantPlayer::PlayCoins(bot::BotActions& act) {
    bool anyCoin = false;
    for (const auto& object : engine::Engine::Get().world().objects()) {
        if (object->name() != kCoin || !object->activeInHierarchy() || object->destroyPending())
            continue;
        const auto* coin = object->GetComponent<Gold>();
        if (!coin) continue;
        anyCoin = true;
        // Skipped, but anyCoin is already true, so a coin still popping up or flying keeps the bot
        // from going on to the menu or the customer.
        if (coin->goldState != Gold::GoldState::idle) continue;
        engine::GameObject* touch = object->FindChild(kCoinTouch);
        if (!touch) {
            act.Note("a coin has no tap area named GoldTouch");
            return true;
        }
        act.Note("collecting a coin (" + std::to_string(coinTaps_) + " tapped so far)");
        if (act.TapSteady(*touch)) {
            ++coinTaps_;
            // A tapped coin flies to the counter; one that stays (a missed tap) is tapped again
            // but counted once.
            if (coinsTapped_.insert(object->id()).second) ++act.ledger().coinsCollected;
        }
        return true;
    }
    // Reached when no idle coin was found; returning anyCoin then means wait if there are coins,
    // or let the next helper try if there are none.
    if (anyCoin) act.Note("waiting for the coins to be ready or to reach the gold counter");
    return anyCoin;
}

bool RestaurantPlayer::PlayFishBowl(bot::BotActions& act) {
    if (!restaurant::FishBowl::exists()) return false;
    const engine::GameObject* panel = restaurant::FishBowl::Instance().objFishBowl.get();
    if (!panel || !panel->activeInHierarchy()) return false;
    save::DataManager& data = save::DataManager::Instance();
    const std::optional<save::Dish> dish = data.GetDishData(dish_);
    if (!dish) return false;
    for (const std::string& fish : dish->listFishes) {
        const std::optional<save::FishData> stock = data.GetFishData(fish);
        // A kind with no stock record counts as run out, just like one with number 0. With two of
        // the first fish and none of the second, the second one's icon is tapped.
        if (stock && stock->number > 0) continue;
        engine::GameObject* icon = act.Find("FishIcon_" + fish);
        if (!icon) {
            act.Note("the fish bowl is open, but there is no icon for " + fish);
            return true;
        }
        act.Note("out of " + fish + ": going fishing through the fish bowl");
        act.TapSteady(*icon);
        return true;
    }
    // Every fish is in stock, so the open bowl is no obstacle and PlayMenu gets its turn.
    return false;
}

bool RestaurantPlayer::PlayUnlock(bot::BotActions& act) {
    const ads::UIRewardVideo* panel = ads::UIRewardVideo::Find();
    if (!panel) return false;
    // Tested before shown(), so nothing is tapped while the host's answer is still due.
    if (panel->waiting()) {
        act.Note("waiting for the host's answer about the video for " + dish_);
        return true;
    }
    if (!panel->shown()) return false;
    engine::GameObject* play = act.Find("btnPlay");
    const auto* button = play ? play->GetComponent<engine::Button>() : nullptr;
    if (button && button->interactable) {
        act.Note("watching the video that unlocks " + dish_);
        act.TapSteady(*play);
        return true;
    }
    if (engine::GameObject* cancel = act.Find("btnCancle")) {
        act.Note("no video to unlock " + dish_ + ": closing the question");
        act.TapSteady(*cancel);
    }
    // Returns true even when neither button was found, so that nothing behind the question is
    // tapped.
    return true;
}

bool RestaurantPlayer::PlayMenu(bot::BotActions& act) {
    engine::GameObject* menuObject = act.Find("objMenu");
    if (!menuObject) return false;
    if (engine::GameObject* choose = act.Find(kChoosePrefix + dish_)) {
        const std::optional<save::Dish> dish = save::DataManager::Instance().GetDishData(dish_);
        if (dish && dish->isLock) {
            // Offers 1 to 3 are asked for while the count is 0, 1 and 2; at kUnlockTries the bot
            // only notes the fact. It still returns true and so stays at the menu.
            if (unlockOffers_ >= kUnlockTries) {
                act.Note(dish_ + " stays locked: " + std::to_string(unlockOffers_) +
                         " video offers were not rewarded");
                return true;
            }
            act.Note(dish_ + " is locked: asking for the video on its card");
            // Counts a tap that was carried out, not each pass that tries one.
            if (act.TapSteady(*choose)) ++unlockOffers_;
            return true;
        }
        act.Note("choosing " + dish_ + " on its card (" + std::to_string(chooseTaps_) +
                 " taps so far)");
        if (act.TapSteady(*choose)) ++chooseTaps_;
        return true;
    }
    const auto* menu = menuObject->GetComponent<restaurant::RestaurantMenu>();
    if (menu && menu->menuState != restaurant::RestaurantMenu::MenuState::showOver) {
        act.Note("waiting for the menu page to turn");
        return true;
    }
    if (menu) {
        const int pages = static_cast<int>(menu->nextPageName.size());
        // The search sweeps back and forth: with three pages it goes 1, 2, 3, then 2, 1, and
        // forward again. On a middle page neither test applies and pageStep_ keeps its direction.
        if (menu->curPage >= pages) pageStep_ = -1;
        if (menu->curPage <= 1) pageStep_ = 1;
        if (pages <= 1) {
            act.Note("the menu has one page and no card for " + dish_);
            return true;
        }
    }
    const char* button = pageStep_ > 0 ? "btnNextPage" : "btnPreviousPage";
    engine::GameObject* turn = act.Find(button);
    if (!turn) {
        act.Note(std::string("looking for ") + dish_ + " in the menu, but there is no " + button);
        return true;
    }
    act.Note("turning the menu's pages to find " + dish_ + " (" + std::to_string(pageTurns_) +
             " turns so far)");
    if (act.TapSteady(*turn)) ++pageTurns_;
    return true;
}

void RestaurantPlayer::PlayCustomer(bot::BotActions& act) {
    engine::GameObject* object = act.Find(kCustomer);
    // A missing object and one without the component both give null and are treated as a customer
    // who has not come in yet.
    const auto* role = object ? object->GetComponent<RestaurantRole>() : nullptr;
    if (!role) {
        act.Note("waiting for the customer (ResturantRole) to come in");
        return;
    }
    using State = RestaurantRole::RoleState;
    switch (role->roleState) {
        case State::waitToSitDown:
            act.Note("tapping the customer at the door so that it takes a seat");
            act.TapSteady(*object);
            return;
        case State::waitToOrder:
            act.Note("tapping the seated customer to open the menu");
            act.TapSteady(*object);
            return;
        case State::walk:
        case State::sitdown:
            act.Note("waiting for the customer to reach its seat");
            return;
        case State::order:
            act.Note("waiting for the menu to open or the dish to be served");
            return;
        case State::eatting:
            act.Note("waiting for the customer to eat and pay");
            return;
    }
}

}  // namespace restaurant
