#pragma once
// The dodging game's interface (on the object "Canvas"): the level buttons with their locks and
// unlock bursts, the versus intro and the ready-go start, the countdown, the pause menu, the win
// and again panels and the way back to the title. It writes the progress keys when a level's
// countdown runs out.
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
    // Widget positions (canvas pixels) the panels slide between.
    static constexpr float kPauseShownX = -483;  // the pause toggle while a level is played
    static constexpr float kPauseHiddenX = -881;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kNextBoardShownY = 150, kNextButtonShownY = -120;
    static constexpr float kNextBoardHiddenY = 650, kNextButtonHiddenY = -720;
    static constexpr float kAgainBoardShownY = 160, kAgainButtonShownY = -85;
    static constexpr float kAgainBoardHiddenY = 660, kAgainButtonHiddenY = -785;
    static constexpr float kMenuOpenSeconds = 0.1f, kMenuCloseSeconds = 0.2f;
    static constexpr float kMenuBoardShownY = 255, kMenuBoardHiddenY = 800;
    static constexpr float kRestartShownX = 133, kRestartHiddenX = 1376;
    static constexpr float kResumeShownX = -133, kResumeHiddenX = -1420;
    static constexpr float kPunchSeconds = 0.1f;
    static constexpr float kTargetRetrySeconds = 1.0f;

    engine::Ref<engine::Button> _returnBtn;
    // [0] the pause toggle, [1] restart, [2] the menu's third element (here: resume).
    std::array<engine::Ref<engine::Button>, 3> _pauseBtn;
    engine::ObjectHandle _pauseUI;  // the pause menu's board
    bool _isPauseBtn = true;        // the pause toggle accepts a press (not while the menu slides)
    bool _IsPauseBtn = true;        // the menu is closed
    engine::Ref<engine::Text> _timeUI;
    float _time = 10;
    bool _isStart = false;  // the countdown runs
    std::array<engine::Ref<engine::Button>, 9> _levelbtns;
    engine::Ref<engine::SkeletonAnimation> _vsDB;
    engine::Ref<engine::SkeletonAnimation> _tipsDB;
    int _index = 0;  // level template of the level in play
    engine::ObjectHandle _againUI;
    engine::Ref<engine::Button> _againbtn;
    engine::ObjectHandle _nextUI;
    engine::Ref<engine::Button> _nextbtn;
    // Unlock bursts placed on a button: [0] for buttons 4..6, [1] for 7..9.
    std::array<std::function<void(engine::GameObject& button)>, 2> _effect;
    int _dgindex = 0;                  // progress slot of the level in play
    bool _watchVideoContinue = false;  // the continue-after-video offer on the first failure
    int _watchvideocontinue = 0;       // failures of the level in play
    int _levelindex = 0;               // level number for the analytics line
    bool level3 = true;                // a target level's failure may be handled
    int levelhp = 0;                   // extra lives in the target levels

    // Scene data set by the builder.
    DodgeLevelTable table;
    engine::Ref<engine::Camera> camera;
    engine::ObjectHandle levelPanel;
    // Shows the versus intro's enemy for an intro animation.
    std::function<void(const std::string& animation)> dressVersus;
    // The continue-after-video offer (ads/WatchVideoContinue, set by the builder); without one
    // the offer is a log line and the failure goes on to the again panel, as when a child says no.
    std::function<void(int templateIndex)> continueOffer;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    void LevelPrefs();
    // Button `button` (1..9) of the level panel.
    void OnLevelButton(int button);
    void PlayVSDB(int index, float time, int Dgindex);
    void OnStart(const std::string& clip);
    void OnStartTime(const std::string& clip);
    void SetTime(float time);
    void SetHp() { levelhp = 2; }
    void SetStart(bool b) { _isStart = b; }
    void OnTargetFoughtBack();
    void OnNinjaDown();
    void SetnextUI();
    void UmengStartLevel(int level);
    void UmengEndLevel(int level);
    void SetContinueUI(int index);
    // After a watched video: the countdown goes on with the level made afresh and the shield.
    void ContinueAfterVideo();

    void OnNext();
    void OnAgain();
    void OnPause();
    void OnRestart();
    void OnReturn();

    // For the bot and the tests: the button (0-based) is open; a level is being fought.
    [[nodiscard]] bool ButtonOpen(int index) const;
    [[nodiscard]] bool fighting() const { return _isStart; }
    [[nodiscard]] std::string timeText() const;

  private:
    void OpenButton(int index);
    void ShowAgainPanel(bool freezeWhenShown);
    void SlidePause(float x, std::function<void()> done = {});
    void SetPauseClickable(bool clickable);
    void Finish(bool won);
    [[nodiscard]] engine::GameObject* Board(const engine::ObjectHandle& panel) const;
    int vsListener_ = 0;
    int tipsListener_ = 0;
};

}  // namespace minigames::dodge
