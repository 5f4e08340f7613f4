#pragma once
// The fish bowl panel of the restaurant: one icon per fish kind with its stock, the way into
// the fishing game. The dish card opens it and highlights the kinds that have run out.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "restaurant/FishIconControl.h"
#include "save/FishData.h"

namespace restaurant {

class FishBowl : public core::SceneRole<FishBowl> {
  public:
    engine::ObjectHandle objFishBowl;  // the panel, shown or hidden
    std::vector<engine::Ref<FishIconControl>> fishIcons;

    void Awake() override { RegisterInstance(); }
    // The counts are read once, when the scene starts.
    void Start() override { RefreshFishBowl(); }

    void RefreshFishBowl();
    // Kinds named in `listFish` white and marked missing, every other kind grey.
    void HighlightFish(const std::vector<save::FishData>& listFish);
    void Show();
    void Close();
    // The bowl's button: opens a hidden panel, closes an open one.
    void OnClick();

    [[nodiscard]] bool isShown() const;
};

}  // namespace restaurant
