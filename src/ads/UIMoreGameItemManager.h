#pragma once
// The icon strip of recommended games: as many random, different games as there are slots
// rise into place one above the other; a tap on one opens its store page (through the
// parental gate). With fewer games than slots the strip stays empty and never rises. The bus
// message "ShowMoreGameItem" makes it rise again.
//
// Objects: the slots "MoreGameSlot0".. (each named after its game once filled).
#include <vector>

#include "ads/SpreadUIData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class UIMoreGameItemManager : public engine::Component {
  public:
    static constexpr float kRiseDelaySeconds = 0.5f;
    static constexpr float kRiseSeconds = 1.2f;
    static constexpr float kRiseStepPixels = 140;

    std::vector<SpreadUINode> _spreadUIList;
    std::vector<engine::ObjectHandle> _items;

    void InitItem();
    void ShowItem();
    // 0 .. length-1 shuffled (Fisher-Yates from the end).
    [[nodiscard]] static std::vector<int> RandomTheNum(int length);
    void OnBtnClick(engine::GameObject& go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The strip, its slots starting at `bottomPixels` (canvas pixels) and rising from there.
UIMoreGameItemManager& BuildMoreGameStrip(engine::GameObject& canvas, engine::Vec2 bottomPixels,
                                          int slots);

}  // namespace ads
