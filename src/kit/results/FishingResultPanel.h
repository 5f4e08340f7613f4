#pragma once
// The result panel of the fishing game: one picture swapped for success or failure, the game
// paused while it shows, a return button that goes to the scene it names and a play-again
// button. Both buttons start the clock again before leaving, through the loader's cover.
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace kit {

class FishingResultPanel : public core::SceneRole<FishingResultPanel> {
  public:
    // Spoken over the jingle: what the panel says to a child who cannot read it.
    static constexpr const char* kSuccessVoice = "过关啦，真棒";
    static constexpr const char* kFailVoice = "再试一次吧";
    engine::ObjectHandle objUI;
    engine::Ref<engine::ParticleBurst> ps;
    std::string success = "🏆";                    // the success picture
    std::string fail = "⏰";                       // the failure picture
    engine::Ref<engine::SpriteRenderer> img;      // shows the picture
    engine::Ref<engine::SpriteRenderer> caption;  // a line under it, set by the game
    engine::ObjectHandle objNext;                 // a further button; the game may hide it
    engine::ObjectHandle objBack;                 // not used by the logic
    std::string returnScene;                      // the scene the return button names

    void Awake() override { RegisterInstance(); }

    void Success();
    void Fail();
    void Return(const std::string& sceneName);
    void Replay();
};

// The panel, hidden; its return button goes to `returnScene`.
FishingResultPanel& BuildFishingResultPanel(const std::string& returnScene);

}  // namespace kit
