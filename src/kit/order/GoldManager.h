#pragma once
// The gold counter at the top of the screen: shows the player's gold and saves every coin the
// moment it arrives. Its coin picture is the target the collected coins fly to.
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kit {

class GoldManager : public core::SceneRole<GoldManager> {
  public:
    engine::Ref<engine::Image> imageGold;
    engine::Ref<engine::Text> textGoldNum;
    int gold = 0;

    void Awake() override { RegisterInstance(); }
    // Shows the saved gold.
    void Start() override;

    void AddGold(int num);
    // One coin for a landed fish, saved in the same write as the fish (DataManager::SaveCatch).
    void AddGoldForCatch(const std::string& fishName);
    void RefreshGold();

    // The counter (coin picture and number) at the top right of `canvas`; any scene that pays
    // coins puts one in.
    static GoldManager& Build(engine::GameObject& canvas);
};

}  // namespace kit
