#pragma once
// The full more-games panel: every game of the list as a card in a sideways scrolling row
// (odd cards on the second background with coral names), names in the run's language. A tap
// on a card asks for its store page through "MoreOfUsCanvas_OpenApp" (the first jump is
// preceded by a spoken hint, MoreOfUsCanvas). Cards are made once, while the row holds none.
//
// Objects: "MoreGamePanel" (shown and hidden), "MoreGameBack", the cards named after their
// game's Name.
#include <vector>

#include "ads/SpreadUIData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class UIMoreGamePanelManager : public engine::Component {
  public:
    static constexpr float kCardGrowPixels = 700;
    static constexpr engine::Color kOddNameColor =
        engine::Color{255 / 255.0f, 108 / 255.0f, 93 / 255.0f, 1};

    std::vector<SpreadUINode> SpreadUIList;
    engine::ObjectHandle _panel;
    engine::ObjectHandle _container;
    engine::ObjectHandle _groupContainer;

    void AutoOrientation();
    void Init();
    void ShowItem();
    void SetContainerSize();
    void OnBtnClick(engine::GameObject& go);
    void Open();
    void Back();

    void Start() override;
};

// The panel, hidden, on its own canvas.
UIMoreGamePanelManager& BuildMoreGamePanel();

}  // namespace ads
