#pragma once
// The pause panel of the cooking stations: a pause button, and a panel with continue, replay
// and return. Pausing freezes the game clock; every way out of the panel starts it again.
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace presentation {

class GameUI : public core::SceneRole<GameUI> {
  public:
    engine::ObjectHandle objUI;            // the pause panel
    engine::ObjectHandle objPauseButton;   // the pause button
    engine::ObjectHandle _img;             // a picture named after its localised picture
    engine::ObjectHandle objReplayButton;  // the panel's replay button

    void Pause();
    void Continue();
    // Restarts the scene at once (no cover) with the clock running; no delayed call of the
    // old scene fires afterwards. Does nothing once replaying is refused.
    void Replay();
    // From now on the panel offers only continue and return: the scene's work is done and
    // handed on (a finished roll already lies in the carried food), so playing it again would
    // make the dish twice.
    void RefuseReplay();
    [[nodiscard]] bool replayRefused() const { return replayRefused_; }
    // Leaves for `sceneName` behind the scene loader's cover.
    void Return(const std::string& sceneName);

    void Start() override;

  private:
    bool replayRefused_ = false;
};

// The pause button (at `buttonPixels`, canvas pixels from the centre; top left by default)
// and the pause panel on their own canvas; the panel's return button goes to `returnScene`.
// One call puts pausing into any scene.
GameUI& BuildGameUI(const std::string& returnScene, engine::Vec2 buttonPixels = {-850, 430});

}  // namespace presentation
