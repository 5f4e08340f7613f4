#pragma once
// The settings panel: three sound toggles (music, effects, voices; on = heard), the captions
// switch (VoiceCaption) and the language choice (UILanguageManager) on a panel that slides in
// from the top over a screen-covering mask.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Toggle;
}

namespace presentation {

class SpreadUI : public engine::Component {
  public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHiddenY = 1300.0f;  // canvas pixels: above the screen

    engine::Ref<engine::Toggle> togBGM;
    engine::Ref<engine::Toggle> togEffect;
    engine::Ref<engine::Toggle> togVoice;
    engine::Ref<engine::Toggle> togCaption;
    engine::ObjectHandle _goMask;

    // Slides `obj` in to local y 0 and shows the mask.
    void Show(engine::GameObject& obj);
    // Slides `obj` out to local y 1300, then hides it and the mask.
    void Close(engine::GameObject& obj);
    void OnClickBGM();
    void OnClickEffect();
    void OnClickVoice();
    // The captions switch: stores the choice (on = captions shown).
    void OnClickCaption(bool on);

    // Toggles of muted channels are switched off; the channels keep their state. The captions
    // switch shows whether captions show now.
    void Start() override;
};

// The settings button (a gear at `buttonPixels`, canvas pixels from the centre; the top right
// corner by default) and its panel, on their own canvas. One call puts sound settings into
// any scene.
SpreadUI& BuildSpreadUI(engine::Vec2 buttonPixels = {850, 430});

}  // namespace presentation
