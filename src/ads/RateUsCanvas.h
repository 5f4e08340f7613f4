#pragma once
// The rating pop-up: a spoken and written request for five stars. "Like" opens this game's own
// store page (through the parental gate) and removes the pop-up; "no" only removes it.
//
// Objects: "RateUsCanvas" (the pop-up), "RateUsLike", "RateUsNo".
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class RateUsCanvas : public engine::Component {
  public:
    static constexpr const char* kVoice = "可以给我们五个星星支持吗";
    engine::ObjectHandle _goMask;
    engine::ObjectHandle _goRateUsPanel;

    void Show();
    void Like();
    void DontLike();

    // A copy of the pop-up in the running scene, shown.
    static RateUsCanvas& Make();
};

// The recommendation pop-up: three of the maker's games (or as many as the list has); a tap on
// one goes through the store jump with its first-time hint; "close" removes it.
// Objects: "RecommendCanvas", its cards named after their game, "RecommendClose".
void MakeRecommendPopup();

}  // namespace ads
