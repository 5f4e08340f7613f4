/*
 * Carries a mini-game from its start to its result. BuildMiniGame creates the component with its
 * scene name and language pass, the game's builder then fills in keys, sounds and the onResult
 * hook, and Start acts on them, so they must be set by then. An empty key or name switches its
 * feature off. Pausing goes through the scene's GameUI when there is one and through the engine
 * clock otherwise.
 */
#include "kit/MiniGame.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "presentation/AudioManager.h"
#include "presentation/GameUI.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "presentation/VoiceManager.h"
#include "save/PreferenceKeys.h"

namespace kit {

namespace {

engine::Preferences& Prefs() {
    return engine::Preferences::Get();
}

}  // namespace

void MiniGame::Start() {
    presentation::SceneLoader::Instance().ShowScene();
    if (!playCountKey.empty()) {
        // Creates the key before counting: a first visit leaves 1 when plays count on start,
        // otherwise 0.
        if (!Prefs().HasKey(playCountKey)) Prefs().SetInt(playCountKey, 0);
        if (countsPlayOnStart) CountPlay();
    }
    if (!music.empty()) presentation::AudioManager::Instance().PlayBGM(music);
    if (!introVoice.empty()) presentation::VoiceManager::Instance().PlayVoices({introVoice});
}

int MiniGame::PlayCount() const {
    return playCountKey.empty() ? 0 : save::GetIntPref(playCountKey, 0);
}

void MiniGame::CountPlay() {
    if (!playCountKey.empty()) save::AddToIntPref(playCountKey, 1);
}

int MiniGame::Level() const {
    return levelKey.empty() ? firstLevel : save::GetIntPref(levelKey, firstLevel);
}

// Without a key nothing is stored, and Level keeps returning firstLevel.
void MiniGame::SetLevel(int level) {
    if (!levelKey.empty()) save::SetIntPref(levelKey, level);
}

// Only the key's presence matters, not its value; a game without a tutorial key never has a first
// run.
bool MiniGame::FirstRun() const {
    return !tutorialKey.empty() && !Prefs().HasKey(tutorialKey);
}

void MiniGame::MarkTutorialSeen() {
    if (!tutorialKey.empty()) Prefs().SetString(tutorialKey, kTutorialSeen);
}

// With a GameUI the panel's own active state decides, so a pause made by the player on the panel
// is seen too. paused_ may lag behind it and is read only when there is no GameUI.
bool MiniGame::paused() const {
    if (const presentation::GameUI* ui = presentation::GameUI::Find()) {
        const engine::GameObject* panel = ui->objUI.get();
        return panel && panel->activeSelf();
    }
    return paused_;
}

void MiniGame::Pause() {
    if (paused()) return;
    paused_ = true;
    if (presentation::GameUI* ui = presentation::GameUI::Find())
        ui->Pause();
    else
        engine::Engine::Get().clock().SetTimeScale(0);
}

void MiniGame::Continue() {
    if (!paused()) return;
    paused_ = false;
    // Without a GameUI the time scale goes back to 1, not to an earlier value.
    if (presentation::GameUI* ui = presentation::GameUI::Find())
        ui->Continue();
    else
        engine::Engine::Get().clock().SetTimeScale(1);
}

void MiniGame::LocalizePicture(engine::GameObject& object, std::string pictureName) {
    if (presentation::SceneLanguage* pass = language.get())
        pass->AddPicture(object, std::move(pictureName));
}

void MiniGame::ShowOnlyIn(presentation::Language lang, engine::GameObject& object) {
    if (presentation::SceneLanguage* pass = language.get()) pass->AddLanguageOnly(lang, object);
}

void MiniGame::Finish(bool won, std::string summary) {
    if (result_) {
        engine::LogWarning("mini-game " + sceneName + ": finished twice; counted once");
        return;
    }
    if (summary.empty()) summary = sceneName + (won ? " won" : " lost");
    // Stored before the hook runs, so a Finish called from inside onResult already counts as the
    // second one and is ignored.
    result_ = SceneResult{won, std::move(summary), engine::Engine::Get().clock().time()};
    if (onResult) onResult(won);
}

void MiniGame::Replay() {
    presentation::SceneLoader::ReloadCurrent();
}

void MiniGame::ReturnToTitle() {
    presentation::SceneLoader::Instance().LoadScene(presentation::SceneNames::kTitle, true, true);
}

MiniGame& BuildMiniGame(const SceneEntry& entry) {
    auto& object = engine::Engine::Get().world().CreateObject("MiniGame");
    auto& game = object.AddComponent<MiniGame>();
    game.sceneName = entry.name;
    game.language = &object.AddComponent<presentation::SceneLanguage>();
    // A row without a pause button gets no GameUI from here.
    if (entry.pauseButton) presentation::BuildGameUI(presentation::SceneNames::kTitle);
    return game;
}

}  // namespace kit
