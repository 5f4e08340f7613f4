#pragma once
// The lifecycle every mini-game shares, in one component that the kit puts into the scene
// before the game's own builder runs:
// - on start it lifts the loader's cover, counts the play (playCountKey, or later through
//   CountPlay) and starts the music;
// - the stored level (levelKey) and the first-run tutorial (tutorialKey) are read and written
//   here, through the preference store;
// - Pause() / Continue() stop and start the game (with the scene's pause panel when it has one);
// - the game's localized pictures, texts and one-language objects are given here and shown in
//   the language when the scene starts (presentation::SceneLanguage);
// - Finish(won) ends a round once: it records the result for the bot and the tests and hands
//   it to the game's onResult hook, which shows the result panel. Replay reloads the scene.
//
//   kit::MiniGame& game = kit::MiniGame::Instance();   // in the game's builder
//   game.levelKey = "huarongdaoLevel";
//   game.LocalizePicture(pausePicture, "DG暂停");
//   game.onResult = [](bool won) { ...show the panel... };
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "kit/SceneEntry.h"
#include "kit/SceneResult.h"
#include "presentation/Language.h"
#include "presentation/SceneLanguage.h"

namespace kit {

class MiniGame : public core::SceneRole<MiniGame> {
  public:
    std::string sceneName;  // from the table

    // Set by the game's builder.
    std::string levelKey;      // preference key of the stored level ("" none)
    int firstLevel = 1;        // the level of a first visit
    std::string playCountKey;  // preference key of the number of plays ("" none)
    // True: a play is counted when the game starts; false: the game calls CountPlay() when a
    // round counts (e.g. a round played to its end). Either way the key exists from the first
    // visit on (0 before the first counted play).
    bool countsPlayOnStart = true;
    std::string tutorialKey;  // preference key of the first-run tutorial ("" none)
    std::string music;        // background music name ("" keeps what plays)
    std::string introVoice;   // voice line played on start ("" none)
    // Shows the game's result panel; called once per round by Finish.
    std::function<void(bool won)> onResult;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    [[nodiscard]] int PlayCount() const;
    void CountPlay();

    [[nodiscard]] int Level() const;
    void SetLevel(int level);
    // The tutorial's preference key holds kTutorialSeen once the tutorial has been closed; a
    // missing key is a first run.
    static constexpr const char* kTutorialSeen = "true";
    [[nodiscard]] bool FirstRun() const;
    void MarkTutorialSeen();

    // Stops the game clock, with the scene's pause panel when it has one; Continue starts it
    // again. Both are safe to call twice.
    void Pause();
    void Continue();
    // The game is paused (by Pause, or by the player on the scene's pause panel).
    [[nodiscard]] bool paused() const;

    // The game's words in the language: `object` shows the language's picture `pictureName`,
    // the text of the text key that is its own name, or shows only in `language`. Given in the
    // builder they are applied when the scene starts; given later, at once.
    void LocalizePicture(engine::GameObject& object, std::string pictureName);
    void ShowOnlyIn(presentation::Language language, engine::GameObject& object);
    // The scene's language pass (made with this object; e.g. naturalSize for its pictures).
    engine::Ref<presentation::SceneLanguage> language;

    // Ends the round: once; later calls are logged and ignored. `summary` is what the bot
    // reports ("<scene> won" / "<scene> lost" when empty).
    void Finish(bool won, std::string summary = "");
    [[nodiscard]] const std::optional<SceneResult>& result() const { return result_; }
    // A game that plays several rounds in one visit (levels chosen on a panel) starts the next
    // one: the last round's result is forgotten, so that the next Finish counts.
    void NewRound() { result_.reset(); }
    // Plays the scene again from its start (the result panel's replay).
    void Replay();
    // Leaves for the title behind the loader's cover (the result panel's return).
    void ReturnToTitle();

  private:
    std::optional<SceneResult> result_;
    bool paused_ = false;
};

// Makes the MiniGame object (and the pause button when the row asks for it) for `entry`; the
// scene registry calls it before the game's builder.
MiniGame& BuildMiniGame(const SceneEntry& entry);

}  // namespace kit
