#pragma once
// A round of the dodging game (on the object "Canvas"): the versus intro and the ready-go
// start, the countdown, the win and again panels and the continue after a video. It writes the
// progress keys when a level's countdown runs out. The level panel (DodgeLevelPanel) starts a
// round; the pause menu (DodgePauseMenu) stops one.
#include <array>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/dodge/DodgeLevelTable.h"

namespace minigames::dodge {

class DodgeGameUI : public core::SceneRole<DodgeGameUI> {
  public:
    // Said as a level is built, by the ninja's control mode (1 along a line, 2 anywhere in a
    // box, 3 standing and shooting).
    static constexpr std::array<const char*, 3> kHowToPlayVoices{
        "左右拖动小忍者躲开", "拖动小忍者到处躲开", "在忍者下面点一下发射"};
    // Widget positions (canvas pixels) the panels slide between.
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kNextBoardShownY = 150, kNextButtonShownY = -120;
    static constexpr float kNextBoardHiddenY = 650, kNextButtonHiddenY = -720;
    static constexpr float kAgainBoardShownY = 160, kAgainButtonShownY = -85;
    static constexpr float kAgainBoardHiddenY = 660, kAgainButtonHiddenY = -785;
    static constexpr float kPunchSeconds = 0.1f;
    static constexpr float kTargetRetrySeconds = 1.0f;

    engine::Ref<engine::Text> _timeUI;
    float _time = 10;
    bool _isStart = false;  // the countdown runs
    engine::Ref<engine::SkeletonAnimation> _vsDB;
    engine::Ref<engine::SkeletonAnimation> _tipsDB;
    int _index = 0;  // level template of the level in play
    engine::ObjectHandle _againUI;
    engine::Ref<engine::Button> _againbtn;
    engine::Ref<engine::Button> _againHomeBtn;  // on the game-over panel, beside again
    engine::ObjectHandle _nextUI;
    engine::Ref<engine::Button> _nextbtn;
    int _dgindex = 0;                  // progress slot of the level in play
    bool _watchVideoContinue = false;  // the continue-after-video offer on the first failure
    int _watchvideocontinue = 0;       // failures of the level in play
    int _levelindex = 0;               // level number for the analytics line
    bool level3 = true;                // a target level's failure may be handled
    int levelhp = 0;                   // extra lives in the target levels

    // Scene data set by the builder.
    DodgeLevelTable table;
    engine::Ref<engine::Camera> camera;
    // Shows the versus intro's enemy for an intro animation.
    std::function<void(const std::string& animation)> dressVersus;
    // The continue-after-video offer (ads/WatchVideoContinue, set by the builder); without one
    // the offer is a log line and the failure goes on to the again panel, as when a child says no.
    std::function<void(int templateIndex)> continueOffer;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    // The intro of level kind `index`, then a round of `time` seconds counted into progress
    // slot `Dgindex`.
    void PlayVSDB(int index, float time, int Dgindex);
    void OnStart(const std::string& clip);
    // Tells how to play the level just built.
    void SayHowToPlay();
    void OnStartTime(const std::string& clip);
    void SetTime(float time);
    void SetHp() { levelhp = 2; }
    void SetStart(bool b) { _isStart = b; }
    void OnTargetFoughtBack();
    void OnNinjaDown();
    void SetnextUI();
    void UmengStartLevel(int level);
    void UmengEndLevel(int level);
    // The analytics line of the level in play ending (a return, a restart, the next level).
    void EndLevelLine();
    void SetContinueUI(int index);
    // After a watched video: the countdown goes on with the level made afresh and the shield.
    void ContinueAfterVideo();

    void OnNext();
    void OnAgain();
    // The game-over panel's home button: back to the title.
    void OnAgainHome();

    // For the bot and the tests: a level is being fought.
    [[nodiscard]] bool fighting() const { return _isStart; }
    [[nodiscard]] std::string timeText() const;

  private:
    void ShowAgainPanel(bool freezeWhenShown);
    void Finish(bool won);
    [[nodiscard]] engine::GameObject* Board(const engine::ObjectHandle& panel) const;
    int vsListener_ = 0;
    int tipsListener_ = 0;
};

}  // namespace minigames::dodge
