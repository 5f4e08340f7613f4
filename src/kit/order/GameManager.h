#pragma once
// The phase flow of a dish: the restaurant and every station scene has one. Told that the
// scene's part is done (GameFinished), it saves the dish's next phase and the game state,
// shows the phase panel (a scroll unrolling to the next station's picture), and loads the next
// station 3 s later, or the restaurant 2 s after the last phase. The go button loads at once,
// and so does a tap anywhere on the panel after its first second;
// the close button (offered before the first station only) gives up the dish.
//
// Build it with AddPhaseFlow (PhaseFlow.h), which also makes the panel's objects.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/order/ScrollDishTable.h"
#include "save/Dish.h"

namespace kit {

class GameManager : public core::SceneRole<GameManager> {
  public:
    static constexpr float kNextStationSeconds = 3.0f;
    static constexpr float kBackToRestaurantSeconds = 2.0f;
    static constexpr float kZoomStopSize = 4.5f;  // camera size that ends the end-of-station zoom
    // The confetti plays this long before the panel comes: short, so that a child who has just
    // finished is not left waiting (the zoom and the confetti together stay well under 3 s).
    static constexpr float kPanelAfterZoomSeconds = 0.8f;
    // A tap anywhere on the panel goes on once it has been up this long (a first tap may
    // still be the one that finished the station).
    static constexpr float kPanelTapAfterSeconds = 1.0f;
    // Dish used when none has been chosen (a station started on its own).
    static constexpr const char* kDefaultDish = "虾生寿司";
    // The serving panel's empty plate (a child of objServe), and the dish shown in its place.
    static constexpr const char* kServePlateName = "Plate";
    static constexpr const char* kServedDishName = "ServedDish";

    // Scene data.
    std::vector<ScrollDishData> scrollDishData;
    std::map<std::string, StationLook> stationLooks;  // picture and caption of each station
    std::vector<int> adBreakAfterPhases;              // phases done when the panel asks for an ad
    engine::Ref<engine::SkeletonAnimation> scroll;
    engine::ObjectHandle objWhole;
    engine::ObjectHandle objCloseBtn;
    engine::ObjectHandle objGo;
    engine::Ref<engine::SpriteRenderer> img;  // the station picture, shown while phases remain
    std::vector<engine::Ref<engine::ParticleBurst>> particleSystems;
    std::string effectName = "完成";
    // Panel parts filled per phase.
    engine::Ref<engine::SpriteRenderer> caption;
    engine::ObjectHandle objServe;  // shown instead of the scroll once every phase is done
    engine::Ref<engine::SpriteRenderer> countdownText;

    save::Dish dish;
    ScrollDishData curDishData;
    std::string sceneName;
    bool showPs = false;
    // The scene's own step when the panel comes up (set by the station kit; the plate hands
    // its pieces back to the carried food then).
    std::function<void()> onPanelShown;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    // The scene's part of the dish is done (or, in the restaurant, the dish was just chosen).
    void GameFinished();
    // The go button: the next scene is asked for on the next frame, once.
    void EnterNextPhaseNow();
    // A tap on the panel away from its buttons: goes on as the go button does, once the panel
    // has been up kPanelTapAfterSeconds; before that it does nothing.
    void TapPanel();
    // The close button: gives up the dish before its first station.
    void Close();

    [[nodiscard]] bool countdownPending() const { return countdown_.running(); }
    [[nodiscard]] bool loadRequested() const { return loadRequested_; }

  private:
    void RunPanelSequence(float waitSeconds);
    void PanelSequence();
    void StartCountdown(float seconds);
    void CancelCountdown();
    void LoadNextScene();
    void ShowPhaseLook(const std::string& gameName);
    // The serving panel shows the finished dish in place of its empty plate.
    void ShowServedDish(const std::string& dishName);
    // A station started on its own has not been counted in: it is then the phase just done.
    void CountStationStartedAlone();

    engine::SequenceHandle countdown_;
    engine::SequenceHandle panelWait_;
    double countdownEndsAt_ = 0;
    double panelShownAt_ = 0;
    bool loadRequested_ = false;
    bool finishing_ = false;  // a GameFinished is being shown; a second report is ignored
};

}  // namespace kit
