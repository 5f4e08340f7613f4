#pragma once
// The tower game's pulsing hand: shown when a level starts, hidden by the next press, and
// back after `_waittime` seconds without a press. The hand's picture is the object's first
// child.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"

namespace presentation {

class PulsingHand : public engine::Component {
  public:
    // The last one made (set when created); null once it is gone.
    [[nodiscard]] static PulsingHand* Instance() { return instance_.get(); }

    float _waittime = 3.0f;  // seconds of idleness before the hand comes back
    engine::Ease _ease = engine::Ease::InOutBack;
    bool _loop = false;  // scene data, not used by code
    bool _tipsbool = false;
    bool _onclickbool = false;
    bool _isplay = false;
    float _time = 0;
    std::string _sprite = "👆";

    // Shows the hand and starts its pulse.
    void OnTipsPlay();
    [[nodiscard]] engine::GameObject* hand() const;

    // A hand object under `parent` (or at the root) at world (x, y), its picture hidden.
    static PulsingHand& Create(engine::Vec2 position, engine::GameObject* parent = nullptr);

    void Awake() override { instance_ = this; }
    void Update() override;

  private:
    void Pulse();
    static inline engine::Ref<PulsingHand> instance_{};
    bool pulsing_ = false;
};

}  // namespace presentation
