#pragma once
// The rating pop-up. It is meant for the grown-up, not the child: the voice asks the child to
// fetch a parent, the words ask the parent for a rating in the store, and nothing promises a
// reward or asks a child for stars. "Rate" opens this game's own store page only through the
// parental gate and removes the pop-up; "no" only removes it. The two choices look alike.
//
// Objects: "RateUsCanvas" (the pop-up), "RateUsLike", "RateUsNo".
#include "ads/ParentalGate.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class RateUsCanvas : public engine::Component {
  public:
    // Said to the child: "ask mum or dad to help", as the parental gate says.
    static constexpr const char* kVoice = ParentalGate::kVoice;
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
