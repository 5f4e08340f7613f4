#pragma once
// One fish kind in the fish bowl: its picture, its stock count, and the way into the fishing
// game for that kind.
#include <string>
#include <vector>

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
    static constexpr float kGreyAlpha = 0.45f;  // a greyed icon, faded
    static constexpr engine::Color kCount = engine::Color::Hex(0x5A2E0C);
    static constexpr engine::Color kMissingCount = engine::Color::Hex(0xE53935);

    std::string fishName;                  // the kind's name in the fish stock
    engine::Ref<engine::Text> textNumber;  // "x" + the stock count
    engine::Ref<engine::Image> picture;    // the picture that is highlighted or greyed
    // What marks a missing kind so that a child who cannot read sees it (a glowing frame
    // round the icon, a hand bouncing on it): shown only while the kind is marked missing.
    std::vector<engine::ObjectHandle> missingMarks;

    // Shows the saved stock of `fishName`.
    void RefreshFishData();
    void Highlight();
    void Gray();
    // Shows or hides the missing mark (the bowl marks the kinds a chosen dish lacks).
    void MarkMissing(bool missing);
    [[nodiscard]] bool markedMissing() const;
    // The icon's button: this kind becomes the target fish and the fishing game opens. While
    // the game has no fishing scene the icon only clicks.
    void EnterFishingGame();

  private:
    void Fade(float alpha);
};

}  // namespace restaurant
