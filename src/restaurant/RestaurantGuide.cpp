/*
 * Works out on each update which single tap the room is waiting for and passes it to the shared
 * StuckHand, together with word of progress or of a wrong tap. Now() reads the live scene and
 * returns the step, the place, the target and the coin count; Update() compares that with step_
 * and count_ from the update before. Right() judges a released touch against the same answer. The
 * callback set in Start() reads step_ when the hand appears, so the spoken line belongs to the
 * step awaited at that moment.
 */
#include "restaurant/RestaurantGuide.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "kit/StuckHand.h"
#include "presentation/VoiceManager.h"
#include "restaurant/FishBowl.h"
#include "restaurant/Gold.h"
#include "restaurant/MenuBook.h"
#include "restaurant/RestaurantDish.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/RestaurantMenu.h"
#include "restaurant/RestaurantRole.h"
#include "save/DataManager.h"

namespace restaurant {

namespace {

constexpr const char* kCoinTouch = "GoldTouch";
constexpr const char* kSitDownVoice = "点击凳子坐下";
constexpr const char* kMenuVoice = "点击菜单挑选你喜欢的寿司";

bool Shown(const engine::ObjectHandle& handle) {
    const engine::GameObject* o = handle.get();
    return o && o->activeInHierarchy();
}

// The card a child can cook now: available, unlocked and with its fish in stock; else any
// available unlocked one (its choose button opens the fish bowl). Never a locked card: its
// button offers a video.
engine::GameObject* ChooseButton(const RestaurantMenu& menu) {
    // Holds the first unlocked card that lacks fish. With cards A without fish and B with fish, A
    // is kept here but B is returned; A is the answer only if no later card has its fish.
    engine::GameObject* fallback = nullptr;
    save::DataManager& data = save::DataManager::Instance();
    for (const auto& ref : menu.dishes) {
        const RestaurantDish* card = ref.get();
        if (!card || !card->gameObject().activeInHierarchy() || !card->IsAvailable()) continue;
        const std::optional<save::Dish> dish = data.GetDishData(card->dishName);
        if (!dish || dish->isLock) continue;
        engine::GameObject* button =
            engine::Engine::Get().world().Find(kChooseButtonPrefix + card->dishName);
        if (!button) continue;
        if (RestaurantDish::MissingFish(*dish).empty()) return button;
        if (!fallback) fallback = button;
    }
    return fallback;
}

}  // namespace

void RestaurantGuide::Start() {
    // The hand keeps this callback, so it goes through a Ref that can be tested instead of a bare
    // pointer to a guide that may be gone.
    engine::Ref<RestaurantGuide> self(this);
    kit::StuckHand::Create().onShown = [self] {
        if (!self) return;
        if (const char* voice = VoiceOf(self->step_))
            presentation::VoiceManager::Instance().PlayVoices(std::string(voice));
    };
}

const char* RestaurantGuide::VoiceOf(Step step) {
    switch (step) {
        case Step::sitDown:
            return kSitDownVoice;
        case Step::order:
            return kOrderVoice;
        case Step::chooseDish:
            return kMenuVoice;
        case Step::collectCoin:
            return kCoinVoice;
        case Step::nothing:
            break;
    }
    return nullptr;
}

// The checks run by priority: a stopped clock or open bowl silences everything, coins come before
// the menu, and the menu before the customer. An empty result means Step::nothing.
RestaurantGuide::Awaited RestaurantGuide::Now() {
    engine::Engine& eng = engine::Engine::Get();
    // A question or pause panel has stopped the room; the bowl has a hand of its own.
    if (eng.clock().timeScale() <= 0) return {};
    if (FishBowl::exists() && FishBowl::Instance().isShown()) return {};

    Awaited coins;
    bool anyCoin = false;
    for (Gold* coin : eng.world().FindAllOfType<Gold>()) {
        if (coin->gameObject().destroyPending()) continue;
        anyCoin = true;
        // Both states count, so a coin going from appear to idle does not look like progress.
        // Tapping one of three coins lowers the count to 2, which does.
        if (coin->goldState == Gold::GoldState::appear || coin->goldState == Gold::GoldState::idle)
            ++coins.count;
        // The first idle coin with a live touch object becomes the target. If objTouch is gone,
        // target stays null and the next idle coin is tried.
        if (coin->goldState != Gold::GoldState::idle || coins.target) continue;
        coins.target = coin->objTouch.get();
        if (coins.target) coins.at = coins.target->transform().position().xy();
    }
    if (coins.target) {
        coins.step = Step::collectCoin;
        return coins;
    }
    if (anyCoin) return {};  // coins popping up or flying to the counter

    if (RestaurantManager::exists() && Shown(RestaurantManager::Instance().objMenu)) {
        if (!RestaurantMenu::exists()) return {};
        const RestaurantMenu& menu = RestaurantMenu::Instance();
        if (menu.menuState != RestaurantMenu::MenuState::showOver) return {};  // a page turns
        engine::GameObject* button = ChooseButton(menu);
        // Nothing to cook on this page: on to the next one.
        if (!button && menu.btnNextPage) button = &menu.btnNextPage->gameObject();
        if (!button || !button->activeInHierarchy()) return {};
        return {Step::chooseDish, button->transform().position().xy(), 0, button};
    }

    RestaurantRole* role = RestaurantRole::Find();
    if (!role) return {};
    const engine::Vec2 at = role->transform().position().xy();
    if (role->roleState == RestaurantRole::RoleState::waitToSitDown)
        return {Step::sitDown, at, 0, &role->gameObject()};
    if (role->roleState == RestaurantRole::RoleState::waitToOrder)
        return {Step::order, at, 0, &role->gameObject()};
    return {};
}

// Tells whether a released touch fits the awaited step; a null hit, a tap on nothing, is wrong for
// every real step.
bool RestaurantGuide::Right(const Awaited& awaited, const engine::GameObject* hit) {
    switch (awaited.step) {
        case Step::sitDown:
        case Step::order:
            return hit == awaited.target;
        case Step::chooseDish:
            return hit != nullptr;  // a card, a page button: the menu takes it
        case Step::collectCoin:
            // Compared by name and not with the target, so tapping a different coin from the one
            // pointed at is also right.
            return hit && hit->name() == kCoinTouch;
        case Step::nothing:
            break;
    }
    return true;
}

void RestaurantGuide::Update() {
    kit::StuckHand& hand = kit::StuckHand::Create();
    const Awaited awaited = Now();
    // Must run before step_ and count_ are overwritten. Turning a page counts as progress twice,
    // from chooseDish to nothing and back again once the page is shown.
    if (awaited.step != step_ || awaited.count != count_) hand.Progress();
    step_ = awaited.step;
    count_ = awaited.count;
    // A right tap may already have moved the room on by now; returning here keeps it from being
    // judged as a mistake.
    if (step_ == Step::nothing) {
        hand.ExpectNothing();
        return;
    }
    hand.ExpectTap(awaited.at);
    if (core::TouchReleased() && !Right(awaited, core::ReleasedObject())) hand.Mistake();
}

}  // namespace restaurant
