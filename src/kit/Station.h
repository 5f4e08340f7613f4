#pragma once
// The lifecycle every cooking station shares, in one component that the kit puts into the scene
// before the station's own builder runs:
// - on start it lifts the loader's cover (ShowScene), plays the station's intro voice and, when
//   the scene measures time, starts the make timer (or leaves that to the station when it sets
//   startTimerAtStart = false, e.g. to start on the first touch);
// - first-run tutorials are asked for by their preference key (FirstRun / MarkTutorialSeen);
// - Complete() runs once: it records and stops the make timer, runs the station's own
//   onComplete hook, then ends as the scene's row says (the dish's phase flow, or the title).
//
//   kit::Station& station = kit::Station::Instance();   // in the station's builder
//   station.introVoice = "...";
//   ...when the work is done:  kit::Station::Instance().Complete();
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "kit/SceneEntry.h"

namespace kit {

class Station : public core::SceneRole<Station> {
  public:
    // From the scene's row of the table.
    std::string sceneName;
    bool measuresTime = true;
    Ending ending = Ending::phaseFlow;

    // Set by the station's builder.
    std::string introVoice;         // voice line played on start ("" none)
    std::string tutorialKey;        // preference key of the first-run tutorial ("" none)
    bool startTimerAtStart = true;  // false: the station calls StartTimer() itself
    // Runs once when the station completes, before the phase flow is told.
    std::function<void()> onComplete;
    // Runs when the phase panel comes up after this station (the plate puts its pieces back
    // into the carried food for the customer then).
    std::function<void()> onPhasePanel;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    // Starts the make timer (when the scene measures time); safe to call more than once.
    void StartTimer();
    // True until the tutorial of tutorialKey has been seen once (false without a key): the key
    // holds the string kTutorialSeen once the tutorial has been closed, and is missing before.
    static constexpr const char* kTutorialSeen = "true";
    [[nodiscard]] bool FirstRun() const;
    void MarkTutorialSeen();

    // The station's work is done: runs once, later calls are logged and ignored.
    void Complete();
    // The work is done now, but the scene lets its last animation play: the make timer stops
    // counting at once and Complete() runs `seconds` of game time later (once).
    void CompleteAfter(float seconds);
    [[nodiscard]] bool finished() const { return finished_; }
    // Game time at which Complete() ran (0 before).
    [[nodiscard]] double finishedAt() const { return finishedAt_; }

  private:
    void EndOnTitle();
    void RefuseReplay();
    [[nodiscard]] bool IsStepOfChosenDish() const;
    bool finished_ = false;
    bool completing_ = false;
    double finishedAt_ = 0;
};

// Makes the phase flow (panel, make timer with the row's allowance, pause button) and the
// Station object for `entry`; the scene registry calls it before the station's builder.
Station& BuildStation(const SceneEntry& entry);

}  // namespace kit
