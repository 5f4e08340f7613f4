/*
 * Turns the book's pages as a small state machine over curPage and menuState. NextPage() and
 * PreviousPage() accept a call only in showOver, start the turn clip and hide the cards;
 * OnBookComplete() then chains the finish clip, shows the page's cards and returns to showOver.
 * Choosing a dish also stores the customer's pose, which RestaurantRole restores when the finished
 * dish comes back.
 */
#include "restaurant/RestaurantMenu.h"

#include "engine/Log.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "restaurant/RestaurantRole.h"
#include "save/DataManager.h"

namespace restaurant {

namespace {

using presentation::SetShown;

}  // namespace

void RestaurantMenu::Start() {
    const bool chinese = presentation::LanguageLocalization::IsChinese;
    book = chinese ? CnBook : EngBook;
    if (engine::SkeletonAnimation* other = (chinese ? EngBook : CnBook).get())
        other->gameObject().SetActive(false);
    if (engine::SkeletonAnimation* b = book.get()) {
        b->gameObject().SetActive(true);
        engine::Ref<RestaurantMenu> self(this);
        b->onComplete.AddListener([self](const std::string& clip) {
            if (self) self->OnBookComplete(clip);
        });
    }
    // The starting values curPage 0 and showOver make this call turn to page 1. It comes after the
    // listener is added, so the end of that first turn is heard.
    NextPage();
    if (engine::SkeletonAnimation* b = book.get())
        for (const char* slot : kDarkSlots) b->SetSlotVisible(slot, false);
}

void RestaurantMenu::HidePages() {
    for (const auto& page : objDishPages) SetShown(page, false);
}

void RestaurantMenu::NextPage() {
    if (menuState != MenuState::showOver) return;
    presentation::AudioManager::Instance().PlayEffect("菜单");
    curPage += 1;
    const int pages = static_cast<int>(nextPageName.size());
    // With three page names, a call on page 3 raises curPage to 4 and this sets it back to 3.
    // menuState is still showOver, so the buttons keep working.
    if (curPage > pages) {
        curPage = pages;
        engine::Log("已经是最后一页了");
        return;
    }
    if (engine::SkeletonAnimation* b = book.get())
        b->PlayAnimation(nextPageName[static_cast<std::size_t>(curPage - 1)], 1);
    engine::Log(std::to_string(curPage));
    if (curPage == 1 && btnOpenPage) btnOpenPage->gameObject().SetActive(false);
    HidePages();
    menuState = MenuState::turningNext;
}

void RestaurantMenu::PreviousPage() {
    if (menuState != MenuState::showOver) return;
    curPage -= 1;
    if (curPage < 1) {
        curPage = 1;
        engine::Log("已经是第一页了");
        return;
    }
    // curPage is already the page being turned to: going from page 3 to page 2 plays
    // previousPageName[1].
    if (curPage - 1 < static_cast<int>(previousPageName.size()))
        if (engine::SkeletonAnimation* b = book.get())
            b->PlayAnimation(previousPageName[static_cast<std::size_t>(curPage - 1)], 1);
    engine::Log(std::to_string(curPage));
    HidePages();
    menuState = MenuState::turningPrevious;
}

void RestaurantMenu::OnBookComplete(const std::string& animationName) {
    const std::vector<std::string>* names = nullptr;
    if (menuState == MenuState::turningNext) names = &nextPageName;
    if (menuState == MenuState::turningPrevious) names = &previousPageName;
    // Clips that end while no page is turning leave names null and are ignored here.
    if (!names || curPage < 1 || curPage > static_cast<int>(names->size())) return;
    const std::string& turn = (*names)[static_cast<std::size_t>(curPage - 1)];
    // A turn has two parts: when clip X ends, X_Finish is played, and only the end of X_Finish
    // shows the cards and frees the buttons.
    if (animationName == turn) {
        if (engine::SkeletonAnimation* b = book.get()) b->PlayAnimation(turn + kFinishSuffix, 1);
    } else if (animationName == turn + kFinishSuffix) {
        if (curPage - 1 < static_cast<int>(objDishPages.size()))
            SetShown(objDishPages[static_cast<std::size_t>(curPage - 1)], true);
        menuState = MenuState::showOver;
    }
}

void RestaurantMenu::SelectDish(const std::string& dishName) {
    SaveRolePose();
    save::DataManager::Instance().SaveSelectDish(dishName);
}

void RestaurantMenu::SaveRolePose() {
    // Without a customer in the scene the pose saved earlier is left as it is.
    if (!RestaurantRole::exists()) return;
    const engine::Transform& t = RestaurantRole::Instance().transform();
    save::DataManager::Instance().SaveRoleTransform(t.position(), t.localScale, t.localEulerAngles);
}

}  // namespace restaurant
