#pragma once
// The title's hint to the mini-games: says its voice line, slides a pointing finger toward the
// mini-game button five times, and is gone after four seconds.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace hub {

class MiniGameClickMe : public engine::Component {
  public:
    static constexpr float kLifeSeconds = 4.0f;
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr int kSlides = 5;
    static constexpr float kSlideToX = 500;  // local x of the finger, canvas pixels

    std::string soundName = "点击这里还有好玩的游戏哦";
    engine::ObjectHandle imageFinger;

    void Start() override;
};

}  // namespace hub
