#pragma once
// The animal customer of the restaurant. A fresh visit: it drools at the door, walks to a
// random free seat when tapped (taps on the seats themselves do nothing), and opens the menu
// book when tapped again.
// Returning with the finished dish: it is put back on its seat, eats the carried food piece by
// piece, rates the dish by the cooking time and drops one to three coins; after the last coin
// is collected the game goes back to the title.
//
// Object layout (see CustomerTemplates): the customer's own object carries this component and
// its tap area (a box collider); children "roleBone" (the standing, walking figure) and
// "roleEat" (the seated figure), exactly one of them shown, and the two hint bubbles.
#include <array>
#include <optional>
#include <string>

#include "ads/PanelSlot.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace restaurant {

class RestaurantRole : public core::SceneRole<RestaurantRole> {
  public:
    enum class RoleState {
        waitToSitDown = 0,
        walk = 1,
        sitdown = 2,
        waitToOrder = 3,
        order = 4,
        eatting = 5
    };

    // The rating of a dish by its cooking time.
    struct Rating {
        int gold = 1;
        const char* animation = "Terrible";
    };

    static constexpr float kSeatedY = 0.28f;     // the y of a seat, and so of a seated customer
    static constexpr float kWalkSeconds = 5.0f;  // a walk to a level seat
    static constexpr float kMinWalkSpeed =
        0.01f;  // below this a walk counts as straight up or down
    static constexpr float kEatVoiceDelaySeconds = 0.8f;
    // A bowl drawn from above is this much as high as wide on the table.
    static constexpr float kBowlOnTableHeight = 0.55f;
    static constexpr const char* kEatVoice = "xxx(吃东西声音)";
    static constexpr const char* kBadVoice = "味道怪怪的";
    static constexpr std::array<const char*, 3> _voiceArr{"真好吃", "太好吃了", "味道真棒"};

    engine::ObjectHandle objTipSitDown;
    engine::ObjectHandle objTipDish;
    engine::Vec3 offset{};                  // added to the food positions in front of the customer
    presentation::ObjectTemplate prefGold;  // one gold coin
    engine::Ref<engine::SkeletonAnimation> roleBone;
    engine::Ref<engine::SkeletonAnimation> roleEat;
    std::string animationEatNoodle = "EatNoodle";
    float moveSpeed = 10;
    int eatFoodCount = 0;
    int gold = 0;  // coins still to collect
    // From the return with the dish until the last coin is in: no pop-up or ad covers the
    // eating and paying.
    std::optional<ads::PanelSlot::Hold> paying;
    engine::ObjectHandle objSeat;
    RoleState roleState = RoleState::waitToSitDown;

    void Awake() override { RegisterInstance(); }
    // Where the first plate of the carried food goes: on the table below the seated customer
    // (the room's y 0), moved by offset.
    [[nodiscard]] engine::Vec3 TablePoint() {
        return transform().position() + offset + engine::Vec3{0, -kSeatedY, 0};
    }
    void Start() override;
    void Update() override;

    void StartEat();
    void StartEatNoodle();
    // One coin reached the gold counter.
    void RemoveGold();

    void Score();
    void PlayScoreVoice(int goldCount);
    void CreateGold(int num);
    void UpdateDirection();
    // Listener of roleEat's animation events; only "complete" events count.
    void FinishedLoopAnimation(const std::string& type, const std::string& animationName);

    // make time over allowance: at most 80 % gives 3 coins, at most 100 % gives 2, slower (or
    // no allowance at all) 1, with the matching animation.
    [[nodiscard]] static Rating RateDish(float makeTime, float allTime);

  private:
    void StartFresh();
    // A fresh visit starts with no dish under way: an order left half made (the restaurant
    // replayed, or left another way after a dish was chosen) is given up as the phase panel's
    // close button does, so its next order starts at its first station.
    void GiveUpHalfMadeOrder();
    void StartReturning();
    void UpdateWaitToSitDown();
    void UpdateWalk();
    void UpdateWaitToOrder();
    void GoToSeat(engine::GameObject& seat);
    void ShowStanding(bool standing);
    [[nodiscard]] bool TappedSelf(engine::GameObject* hit) const;
    void SetTips(bool sitDown, bool dish);
};

}  // namespace restaurant
