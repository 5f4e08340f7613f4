/*
 * Opens and closes the fish bowl panel and spreads stock counts and missing marks over its icons.
 * The panel and icons are held through handles that may be empty, so each use fetches the pointer
 * first and skips what is gone.
 */
#include "restaurant/FishBowl.h"

#include <algorithm>

#include "engine/Log.h"
#include "presentation/AudioManager.h"

namespace restaurant {

namespace {

void PlayButton() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
}

}  // namespace

void FishBowl::RefreshFishBowl() {
    for (const auto& icon : fishIcons)
        if (FishIconControl* i = icon.get()) i->RefreshFishData();
}

// Kinds are compared by name alone; the number in each entry is not looked at, and duplicates
// change nothing. An empty list turns every icon grey and clears its missing marks.
void FishBowl::HighlightFish(const std::vector<save::FishData>& listFish) {
    for (const auto& icon : fishIcons) {
        FishIconControl* i = icon.get();
        if (!i) continue;
        const bool missing =
            std::any_of(listFish.begin(), listFish.end(),
                        [i](const save::FishData& f) { return f.name == i->fishName; });
        if (missing) {
            i->Highlight();
            engine::Log("高亮" + i->fishName);
        } else {
            i->Gray();
        }
        i->MarkMissing(missing);
    }
}

// Without a panel the bowl counts as not shown.
bool FishBowl::isShown() const {
    const engine::GameObject* panel = objFishBowl.get();
    return panel && panel->activeSelf();
}

void FishBowl::Show() {
    PlayButton();
    if (engine::GameObject* panel = objFishBowl.get()) panel->SetActive(true);
}

void FishBowl::Close() {
    PlayButton();
    if (engine::GameObject* panel = objFishBowl.get()) panel->SetActive(false);
}

void FishBowl::OnClick() {
    PlayButton();
    if (engine::GameObject* panel = objFishBowl.get()) panel->SetActive(!panel->activeSelf());
}

}  // namespace restaurant
