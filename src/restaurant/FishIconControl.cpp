/*
 * Shows the stock and the state of one fish kind, and leads from a press to the fishing scene. The
 * count comes from the DataManager under fishName. Highlight and Gray set the picture's colour and
 * the icon's fade, while MarkMissing separately switches the marks and the count's colour, so a
 * full change of state takes two calls.
 */
#include "restaurant/FishIconControl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "save/DataManager.h"

namespace restaurant {

// A kind without a stock record shows "x0", just like one that has run out; only the log tells
// them apart.
void FishIconControl::RefreshFishData() {
    const std::optional<save::FishData> fish = save::DataManager::Instance().GetFishData(fishName);
    if (!fish) engine::LogWarning("fish bowl: no stock of " + fishName);
    if (engine::Text* text = textNumber.get())
        text->text = "x" + std::to_string(fish ? fish->number : 0);
}

void FishIconControl::Highlight() {
    if (engine::Image* image = picture.get()) image->color = engine::kWhite;
    Fade(1);
}

void FishIconControl::Gray() {
    if (engine::Image* image = picture.get()) image->color = kGrey;
    // A colour picture takes no grey tint: the whole icon fades instead, so it is seen.
    Fade(kGreyAlpha);
}

void FishIconControl::Fade(float alpha) {
    // The group is added on the first fade and reused afterwards, so repeated calls do not pile up
    // components.
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
}

void FishIconControl::MarkMissing(bool missing) {
    for (const engine::ObjectHandle& mark : missingMarks)
        if (engine::GameObject* m = mark.get()) m->SetActive(missing);
    if (engine::Text* text = textNumber.get()) text->color = missing ? kMissingCount : kCount;
}

bool FishIconControl::markedMissing() const {
    // The empty check is needed because all_of is true for an empty list, which would report an
    // icon without marks as marked. A mark whose object is gone also makes the answer false.
    return !missingMarks.empty() && std::all_of(missingMarks.begin(), missingMarks.end(),
                                                [](const engine::ObjectHandle& mark) {
                                                    const engine::GameObject* m = mark.get();
                                                    return m && m->activeSelf();
                                                });
}

void FishIconControl::EnterFishingGame() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    // A child must never be sent to a scene the game does not have.
    if (!engine::Engine::Get().scenes().Has(presentation::SceneNames::kFishing)) {
        engine::Log("钓鱼游戏还没有开放");
        return;
    }
    // Stored before the load is requested, so the chosen kind is already in place when the fishing
    // scene starts.
    save::DataManager::Instance().SaveMainFish(fishName);
    presentation::SceneLoader::Instance().LoadScene(presentation::SceneNames::kFishing, true, true);
}

}  // namespace restaurant
