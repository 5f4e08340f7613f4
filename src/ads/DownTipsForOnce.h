#pragma once
// The one-time spoken hint before the very first store jump from the more-games panel: a
// pointing finger and the voice "点击这里还有更多好玩的"; 4 s later, or at the first press
// anywhere, it hides itself and opens the store page of packageName (through the gate).
//
// Objects: "DownTipsForOnce", its finger "imageFinger".
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"

namespace ads {

class DownTipsForOnce : public engine::Component {
  public:
    static constexpr float kLifeSeconds = 4.0f;
    static constexpr const char* kVoice = "点击这里还有更多好玩的";

    engine::ObjectHandle _imageFinger;
    std::string packageName;

    // Speaks, points and arms the jump; called when the hint is shown.
    void Init();
    void InActiveMe();

    void Update() override;

  private:
    engine::SequenceHandle due_;
    bool done_ = false;
};

}  // namespace ads
