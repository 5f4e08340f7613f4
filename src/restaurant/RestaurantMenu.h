#pragma once
// The menu book. When it opens it turns to page 1; the page buttons turn the pages with a
// page-turn animation followed by its "_Finish" animation, and only then the dish cards of the
// new page show. Page buttons are ignored while a page is turning.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "presentation/drawing/WorldButton.h"
#include "restaurant/RestaurantDish.h"

namespace restaurant {

class RestaurantMenu : public core::SceneRole<RestaurantMenu> {
  public:
    enum class MenuState {
        wait = 0,
        turningPrevious = 1,
        turningNext = 2,
        turnOver = 3,
        showing = 4,
        showOver = 5
    };

    static constexpr const char* kFinishSuffix = "_Finish";
    // Pictures of the book that are never shown.
    static constexpr const char* kDarkSlots[] = {"寿司暗", "三文鱼牛油果暗"};

    engine::Ref<engine::SkeletonAnimation> CnBook;
    engine::Ref<engine::SkeletonAnimation> EngBook;
    engine::Ref<engine::SkeletonAnimation> book;
    std::vector<engine::ObjectHandle> objDishPages;
    std::vector<std::string> nextPageName;      // [i]: turns to page i + 1
    std::vector<std::string> previousPageName;  // [i]: turns back to page i + 1
    engine::Ref<presentation::WorldButton> btnNextPage;
    engine::Ref<presentation::WorldButton> btnPreviousPage;
    engine::Ref<presentation::WorldButton> btnOpenPage;
    std::vector<engine::Ref<RestaurantDish>> dishes;
    int curPage = 0;
    MenuState menuState = MenuState::showOver;

    void Awake() override { RegisterInstance(); }
    // Opens the book in the game's language and turns to page 1.
    void Start() override;

    void NextPage();
    void PreviousPage();
    void SelectDish(const std::string& dishName);

    // Saves the customer's world position, local scale and local rotation.
    static void SaveRolePose();

  private:
    void OnBookComplete(const std::string& animationName);
    void HidePages();
};

}  // namespace restaurant
