#pragma once
// The result panel of the fruit-shooting game and the sliding-block puzzle: one of two prepared
// panels (success with a burst of celebration, or failure) over the scene, with play-again and
// return buttons. It never pauses the game itself; its callers do where they want a pause. The
// return always goes to the title; the play-again reloads the scene directly (no cover).
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "save/PreferenceKeys.h"

namespace kit {

class ArcadeResultPanel : public core::SceneRole<ArcadeResultPanel> {
  public:
    // Spoken over the jingle: what the panel says to a child who cannot read it (the fishing,
    // tower and dodge result panels say the same).
    static constexpr const char* kSuccessVoice = "过关啦，真棒";
    static constexpr const char* kFailVoice = "再试一次吧";
    static constexpr const char* kFirstRunPuzzleKey = save::PrefKeys::firstRunPuzzle.key;
    static constexpr const char* kPuzzleLevelKey = save::PrefKeys::puzzleLevel.key;

    engine::ObjectHandle objUI;  // hidden until a result is shown
    engine::Ref<engine::ParticleBurst> ps;
    engine::ObjectHandle success;
    engine::ObjectHandle fail;
    engine::ObjectHandle img;  // not used by the logic
    engine::ObjectHandle objNext;
    engine::ObjectHandle objBack;

    void Awake() override { RegisterInstance(); }

    void Success();
    void Fail();
    // The return button (the scene name is not used: it always goes to the title).
    void Return(const std::string& sceneName = "");
    void Replay();
    // Which button bounces: after the puzzle's first run the play-again button, unless the puzzle
    // was reached for the first time and is at level 4 or beyond (then the return button).
    void SetBtnAnimation();
};

// The panel, hidden, on its own canvas over the scene.
ArcadeResultPanel& BuildArcadeResultPanel();

}  // namespace kit
