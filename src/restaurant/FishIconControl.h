#pragma once
// One fish kind in the fish bowl: its picture, its stock count, and the way into the fishing
// game for that kind.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace restaurant {

class FishIconControl : public engine::Component {
  public:
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    std::string fishName;                  // the kind's name in the fish stock
    engine::Ref<engine::Text> textNumber;  // "x" + the stock count
    engine::Ref<engine::Image> picture;    // the picture that is highlighted or greyed

    // Shows the saved stock of `fishName`.
    void RefreshFishData();
    void Highlight();
    void Gray();
    // The icon's button: this kind becomes the target fish and the fishing game opens. While
    // the game has no fishing scene the icon only clicks.
    void EnterFishingGame();
};

}  // namespace restaurant
