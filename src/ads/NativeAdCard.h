#pragma once
// The desktop host's native ad: a full-screen card that promotes one of the maker's own games
// from the more-games list (its picture and name), with a big close button and a button to its
// store page (through the parental gate, like every link). The game clock stands still under
// it. With an empty games list there is nothing to promote and no card.
//
// Objects: "NativeAdCard", "NativeAdClose", "NativeAdGo".
#include "ads/TimeStop.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class NativeAdCard : public engine::Component {
  public:
    // Shows the card for a random game of the list; false when the list is empty.
    static bool Show();
    // Closes the card that is up, if any.
    static void HideAll();
    [[nodiscard]] static bool Showing();

    void Close();
    void OnDestroy() override;

  private:
    TimeStop time_;
};

}  // namespace ads
