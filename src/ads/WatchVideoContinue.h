#pragma once
// The continue-after-video offer of a mini-game run that has failed for the first time. The
// game opens it with SetContinueUI(index); the player says yes (the host plays a video) or no.
// The two choices look alike (the same size and colour, side by side, neither moving or
// pointed at), so that a child is not pushed towards the video.
// After a watched video a 3-2-1 countdown runs and the game resumes the run; after no, no video
// or a failed video the game's own failure path runs. The panel is one reusable piece: a game
// builds it into its scene with BuildWatchVideoContinue and hands it three calls back.
//
//   ads::ContinueGame game;
//   game.declined = [] { DodgeGameUI::Instance().OnNinjaDown(); };      // no / no video
//   game.videoFailed = [] { DodgeGameUI::Instance().OnNinjaDown(); };   // the video failed
//   game.resume = [](int index) { ... CreateLevels(index); SetNinjaContinue(); };
//   ads::BuildWatchVideoContinue(std::move(game), /*watchVideoContinue=*/true);
//   ...
//   if (auto* offer = ads::WatchVideoContinue::Instance()) offer->SetContinueUI(index);
//
// The host's answers arrive through the bridge under the receiver "WatchVideoContinue"
// (AfterVideoForContinue, FailVideoForContinue, LoadSuccessForContinue, LoadFailForContinue,
// ShowLoadFail, CloseWatchVideo). If the host never answers after yes, the offer stays up and
// no still works.
//
// Objects: "WatchVideoContinue" (the offer), "ContinueYes", "ContinueNo", "ContinueTime" (the
// countdown), "ContinueNoVideo" and its button "ContinueNoVideoOk".
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"

namespace ads {

struct ContinueGame {
    std::function<void()> declined;
    std::function<void()> videoFailed;
    std::function<void(int index)> resume;
};

class WatchVideoContinue : public engine::Component {
  public:
    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kCountResetSeconds = 0.1f;

    // The panel of the running scene, or null.
    [[nodiscard]] static WatchVideoContinue* Instance();
    // The last video load the host reported; true at the start of a run.
    static inline bool IsLoadSuccess = true;

    bool _watchVideoContinue = false;
    ContinueGame game;
    engine::ObjectHandle _continueUI;
    engine::ObjectHandle _board;
    engine::ObjectHandle _continuebtn[2];  // yes, no
    engine::ObjectHandle _time;
    engine::ObjectHandle _showloadfailUI;
    int _dgindex = 0;

    void SetContinueUI(int dgindex);
    void WatchVideoForContinue();
    void OnNo();
    void OnNoVideo();

    void AfterVideoForContinue();
    void FailVideoForContinue();
    void LoadSuccessForContinue() { IsLoadSuccess = true; }
    void LoadFailForContinue() { IsLoadSuccess = false; }
    void ShowLoadFail();
    void CloseWatchVideo();

    // The countdown is running (after a watched video, before the game resumes).
    [[nodiscard]] bool countingDown() const { return countdown_.running(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The offer is due but waits for the panel slot (a tutorial card, a result panel, a pop-up
    // or an ad is up); it opens as soon as the slot is free.
    [[nodiscard]] bool waiting() const { return waiting_; }

  private:
    void OpenOffer();
    void HideOffer();
    bool waiting_ = false;
    engine::SequenceHandle countdown_;
};

// The panel, hidden, on its own canvas in the running scene.
WatchVideoContinue& BuildWatchVideoContinue(ContinueGame game, bool watchVideoContinue);

}  // namespace ads
