/*
 * Leads the customer through a visit. A fresh visit goes from the door to a seat and on to the
 * menu, driven by taps read in Update(). A return with a finished dish starts in StartReturning(),
 * and from there the ends of the eating clips drive it: FinishedLoopAnimation() counts bites,
 * Score() rates the dish, and the end of the rating clip lays out the coins. RemoveGold() counts
 * them down and leaves for the title scene at the last one. The saved game state decides in
 * Start() which of the two paths is taken.
 */
#include "restaurant/RestaurantRole.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "core/TouchProbe.h"
#include "core/WaitToDoSomething.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/physics/Collider2D.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/AdBreak.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/AudioManager.h"
#include "presentation/GameUI.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"
#include "restaurant/RestaurantCamera.h"
#include "restaurant/RestaurantManager.h"
#include "save/DataManager.h"

namespace restaurant {

namespace {

using presentation::SetShown;

void PlayEffect(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

}  // namespace

// Turns the share of the allowed time that was used into coins and a clip. With 100 allowed, 80 or
// less earns three coins, up to 100 earns two and anything slower one. An allowed time of zero or
// less gets the lowest rating and avoids the division.
RestaurantRole::Rating RestaurantRole::RateDish(float makeTime, float allTime) {
    if (allTime <= 0) return {1, "Terrible"};
    const float ratio = makeTime / allTime;
    if (ratio <= 0.8f) return {3, "Delicious"};
    if (ratio <= 1.0f) return {2, "Delicious"};
    return {1, "Terrible"};
}

void RestaurantRole::Start() {
    if (engine::SkeletonAnimation* eat = roleEat.get()) {
        // The listener belongs to another component, so it tests a Ref before calling back into
        // the role.
        engine::Ref<RestaurantRole> self(this);
        eat->onComplete.AddListener([self](const std::string& clip) {
            if (self) self->FinishedLoopAnimation("complete", clip);
        });
    }
    const save::GameData data = save::DataManager::Instance().GetGameData();
    if (data.gameState == save::GameState::onGameFinished)
        StartReturning();
    else
        StartFresh();
}

void RestaurantRole::StartFresh() {
    // Comes before the customer can be tapped, so the new order does not inherit times or phases
    // from an abandoned one.
    GiveUpHalfMadeOrder();
    ShowStanding(true);
    if (engine::SkeletonAnimation* bone = roleBone.get()) bone->PlayAnimation("Saliva", 0);
    roleState = RoleState::waitToSitDown;
    SetTips(true, false);
    RestaurantManager::Instance().PlayWelcome();
}

void RestaurantRole::GiveUpHalfMadeOrder() {
    save::DataManager& data = save::DataManager::Instance();
    const save::GameData saved = data.GetGameData();
    // Any one trace is enough: a time that is not zero, or a single dish on the menu with a phase
    // other than 0.
    const bool halfMade = saved.makeTime != 0 || saved.allTime != 0 ||
                          std::any_of(saved.playerMenu.begin(), saved.playerMenu.end(),
                                      [](const save::Dish& dish) { return dish.curPhase != 0; });
    if (halfMade) {
        engine::Log("restaurant: the order left half made is given up");
        data.InitDish();
    }
}

void RestaurantRole::StartReturning() {
    save::DataManager& data = save::DataManager::Instance();
    const save::GameData saved = data.GetGameData();
    engine::Transform& t = transform();
    // Each part of the pose is optional in the save; one that is missing leaves the scene's own
    // value in place.
    if (saved.roleRotate)
        t.localEulerAngles = {saved.roleRotate->x, saved.roleRotate->y, saved.roleRotate->z};
    if (saved.roleScale)
        t.localScale = {saved.roleScale->x, saved.roleScale->y, saved.roleScale->z};
    if (saved.rolePos) t.SetPosition({saved.rolePos->x, saved.rolePos->y, saved.rolePos->z});

    ShowStanding(false);
    if (engine::SkeletonAnimation* eat = roleEat.get()) eat->PlayAnimation("Idle", 0);
    roleState = RoleState::order;
    // Needs the restored position, so it has to follow the SetPosition above.
    if (RestaurantCamera::exists()) RestaurantCamera::Instance().JumpToX(t.position().x);

    engine::Log("全部阶段完成");
    // Held from here until RemoveGold() resets it at the last coin, so it spans both the meal and
    // the payment.
    paying.emplace("order being eaten and paid");
    kit::LoadNShow(false);

    const std::string dishName = saved.selectDishName.value_or("");
    // Runs once for each entry in the list, so a fish listed twice is charged twice. An unknown
    // dish name charges nothing.
    if (auto dish = data.GetDishData(dishName))
        for (const std::string& fish : dish->listFishes) data.RequireFish(fish, -1);

    if (kit::FactsOfDish(dishName).eatenAs == kit::EatenAs::noodles) {
        StartEatNoodle();
    } else {
        // The food is brought to the table before StartEat() sends the first piece to the mouth.
        if (kit::SushiContainers* food = kit::SushiContainers::Find())
            food->MoveFoodTo(TablePoint());
        StartEat();
    }

    if (auto* collider = gameObject().GetComponent<engine::Collider2D>())
        collider->SetEnabled(false);
    SetTips(false, false);
    if (auto* ui = engine::Engine::Get().world().FindFirstOfType<presentation::GameUI>())
        SetShown(ui->objPauseButton, false);
}

void RestaurantRole::Update() {
    switch (roleState) {
        case RoleState::waitToSitDown:
            UpdateWaitToSitDown();
            break;
        case RoleState::walk:
            UpdateWalk();
            break;
        case RoleState::waitToOrder:
            UpdateWaitToOrder();
            break;
        // These states read no touches. The seated customer goes on to eat through
        // StartReturning(), and the meal advances through animation callbacks.
        case RoleState::sitdown:
        case RoleState::order:
        case RoleState::eatting:
            break;
    }
}

bool RestaurantRole::TappedSelf(engine::GameObject* hit) const {
    return hit == &gameObject();
}

void RestaurantRole::UpdateWaitToSitDown() {
    engine::GameObject* hit = core::ReleasedObject();
    if (!hit) return;
    if (!TappedSelf(hit)) return;
    engine::Log("点中" + hit->name());
    // Drawing a seat also takes it off the free list, so it happens only after the tap is
    // confirmed. With no seat left the customer stays waiting at the door.
    if (engine::GameObject* seat = RestaurantManager::Instance().GetRandomSeat()) GoToSeat(*seat);
}

void RestaurantRole::GoToSeat(engine::GameObject& seat) {
    // Set first because UpdateDirection() reads the seat from objSeat.
    objSeat = &seat;
    UpdateDirection();
    PlayEffect("通用动作1");
    SetTips(false, false);
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = seat.transform().position();
    // Taken from the sideways gap alone, so a seat twice as far to the side is approached twice as
    // fast.
    moveSpeed = std::fabs(to.x - from.x) / kWalkSeconds;
    // A seat straight above or below would otherwise never be reached.
    if (moveSpeed < kMinWalkSpeed)
        moveSpeed = std::max(engine::Vec2::Distance(from.xy(), to.xy()) / kWalkSeconds, 1.0f);
    if (engine::SkeletonAnimation* bone = roleBone.get()) bone->PlayAnimation("Walk", 0);
    roleState = RoleState::walk;
}

void RestaurantRole::UpdateWalk() {
    engine::GameObject* seat = objSeat.get();
    if (!seat) return;
    const engine::Vec2 target = seat->transform().position().xy();
    // Moves one step per update and goes no further until the seat is reached.
    if (!engine::StepToward(transform(), target, moveSpeed)) return;
    // Takes only x from the seat; the height is the fixed kSeatedY. RestaurantMenu::SaveRolePose()
    // later stores this position for the return visit.
    transform().SetPosition({target.x, kSeatedY, 0});
    SetTips(false, true);
    ShowStanding(false);
    if (engine::SkeletonAnimation* eat = roleEat.get()) eat->PlayAnimation("Idle", 0);
    roleState = RoleState::waitToOrder;
}

void RestaurantRole::UpdateWaitToOrder() {
    engine::GameObject* hit = core::ReleasedObject();
    // A null hit never equals the role's own object, so this also returns before hit->name() is
    // read.
    if (!TappedSelf(hit)) return;
    engine::Log("点中" + hit->name());
    SetTips(false, false);
    PlayEffect("通用动作1");
    RestaurantManager::Instance().ShowMenu();
    roleState = RoleState::order;
}

void RestaurantRole::UpdateDirection() {
    engine::SkeletonAnimation* bone = roleBone.get();
    engine::GameObject* seat = objSeat.get();
    if (!bone || !seat) return;
    engine::Vec3& scale = bone->transform().localScale;
    const float dx = seat->transform().position().x - bone->transform().position().x;
    // The walking figure faces left at positive scale and is mirrored to go right. Taking fabs
    // first makes the result independent of the way it faced before, so a second call does not
    // flip it back.
    scale.x = dx > 0 ? -std::fabs(scale.x) : std::fabs(scale.x);
}

void RestaurantRole::StartEat() {
    ShowStanding(false);
    if (engine::SkeletonAnimation* eat = roleEat.get()) eat->PlayAnimation("Eat", 1);
    roleState = RoleState::eatting;
    if (kit::SushiContainers* food = kit::SushiContainers::Find())
        food->MoveFoodToMouth(TablePoint());
    // The callback captures nothing and so does not depend on the role still being there when the
    // delay ends.
    core::WaitToDoSomething::Instance().DoThis(kEatVoiceDelaySeconds, [] {
        presentation::VoiceManager::Instance().PlayVoices(std::string(kEatVoice));
    });
}

void RestaurantRole::StartEatNoodle() {
    ShowStanding(false);
    if (engine::SkeletonAnimation* eat = roleEat.get()) eat->PlayAnimation(animationEatNoodle, 3);
    roleState = RoleState::eatting;
    // The bowl made at the stations stands on the table while the noodles are eaten; no piece
    // moves to the mouth. It is drawn from above: squeezed, it lies on the table.
    if (kit::SushiContainers* food = kit::SushiContainers::Find())
        food->LayOutBefore(TablePoint(), kBowlOnTableHeight);
    core::WaitToDoSomething::Instance().DoThis(kEatVoiceDelaySeconds, [] {
        presentation::VoiceManager::Instance().PlayVoices(std::string(kEatVoice));
    });
}

void RestaurantRole::FinishedLoopAnimation(const std::string& type,
                                           const std::string& animationName) {
    if (type != "complete") return;
    if (animationName == "Eat") {
        ++eatFoodCount;
        // Nothing carried (a dish without pieces): one bite, then the rating.
        kit::SushiContainers* food = kit::SushiContainers::Find();
        // With three containers the first two bites start another Eat clip and send another piece
        // to the mouth; the third brings the count to 3 and leads to Score().
        if (!food || eatFoodCount >= food->containerCount()) {
            Score();
        } else {
            if (engine::SkeletonAnimation* eat = roleEat.get()) eat->PlayAnimation("Eat", 1);
            food->MoveFoodToMouth(TablePoint());
        }
    } else if (animationName == "Delicious" || animationName == "Terrible") {
        // Only now, after the rating clip, do the coins appear; their number was set in Score().
        if (engine::SkeletonAnimation* eat = roleEat.get()) eat->PlayAnimation("Idle", 0);
        CreateGold(gold);
    } else if (animationName == animationEatNoodle) {
        Score();
    }
}

void RestaurantRole::Score() {
    engine::Log("吃完,开始评价");
    save::DataManager& data = save::DataManager::Instance();
    // A copy taken before the resets below, which clear the times that the rating needs.
    const save::GameData saved = data.GetGameData();
    const Rating rating = RateDish(saved.makeTime, saved.allTime);
    // Kept in the member because it is used twice more: CreateGold() lays out this many coins and
    // RemoveGold() counts it down.
    gold = rating.gold;
    if (engine::SkeletonAnimation* eat = roleEat.get()) eat->PlayAnimation(rating.animation, 1);
    data.InitMakeTimeAndAllTime();
    data.InitDishPhase(saved.selectDishName.value_or(""));
    // The plates are empty now; the next dish starts with a fresh set.
    if (auto* food = engine::Engine::Get().world().FindFirstOfType<kit::SushiContainers>(true))
        food->gameObject().Destroy();
    PlayScoreVoice(gold);
}

void RestaurantRole::PlayScoreVoice(int goldCount) {
    // One coin means the Terrible rating; two or three draw a line at random from _voiceArr.
    if (goldCount < 2) {
        presentation::VoiceManager::Instance().PlayVoices(std::string(kBadVoice));
        return;
    }
    const int pick = core::Random::Range(0, static_cast<int>(_voiceArr.size()));
    presentation::VoiceManager::Instance().PlayVoices(
        std::string(_voiceArr[static_cast<std::size_t>(pick)]));
}

void RestaurantRole::CreateGold(int num) {
    if (!prefGold) return;
    // Coins are placed from the eating figure, or from the role itself when there is none.
    const engine::GameObject* eat = roleEat ? &roleEat->gameObject() : &gameObject();
    const engine::Vec3 base = eat->transform().position();
    for (int i = 0; i < num; ++i) {
        engine::GameObject& coin = prefGold();
        // Coins lie one unit apart starting at -1: three stand at -1, 0 and 1, two at -1 and 0,
        // and a single one at -1. Subtracting kSeatedY takes the seated height back out of the
        // base.
        coin.transform().SetPosition(base + engine::Vec3{static_cast<float>(i - 1), -kSeatedY, 0});
    }
}

void RestaurantRole::RemoveGold() {
    gold -= 1;
    // Only the coin that empties the count ends the visit, once.
    if (gold != 0) return;
    paying.reset();
    engine::Log("保存游玩次数");
    save::DataManager& data = save::DataManager::Instance();
    data.AddPlayTimes(1);
    if (data.GetGameData().playGameTimes == 1) engine::Log("游玩次数达到1");
    // The scene changes a second later, after the play count has been added.
    core::WaitToDoSomething::Instance().DoThis(1.0f, [] {
        presentation::SceneLoader::Instance().LoadScene(presentation::SceneNames::kTitle, true,
                                                        false);
    });
}

// Shows exactly one of the two figures, the walking one or the one at the table, when both are
// present.
void RestaurantRole::ShowStanding(bool standing) {
    if (engine::SkeletonAnimation* bone = roleBone.get()) bone->gameObject().SetActive(standing);
    if (engine::SkeletonAnimation* eat = roleEat.get()) eat->gameObject().SetActive(!standing);
}

void RestaurantRole::SetTips(bool sitDown, bool dish) {
    SetShown(objTipSitDown, sitDown);
    SetShown(objTipDish, dish);
}

}  // namespace restaurant
