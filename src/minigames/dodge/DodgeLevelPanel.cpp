/*
 * Turns the stored progress into open level buttons, and a press on one into a running level.
 * Start opens the buttons first and then attaches the listeners; a press is looked up in the level
 * table held by DodgeGameUI and checked against the manager's templates before the intro plays.
 * Whether a button is open is kept on the button itself, written by OpenButton and read back by
 * ButtonOpen, so there is no separate list to keep in step.
 */
#include "minigames/dodge/DodgeLevelPanel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/MiniGame.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeProgress.h"
#include "minigames/dodge/DodgeWidgets.h"
#include "presentation/ShownObjects.h"

namespace minigames::dodge {

namespace {

using widgets::HideNative;
using widgets::SetTimeScale;
using widgets::Sound;

}  // namespace

void DodgeLevelPanel::Start() {
    LevelPrefs();
    engine::Ref<DodgeLevelPanel> self(this);
    for (int i = 0; i < kLevelCount; ++i)
        if (engine::Button* b = _levelbtns[static_cast<std::size_t>(i)].get())
            b->onClick.AddListener(
                [self, i] {
                    // The table counts buttons from 1 and the array from 0: the first button has i
                    // = 0 and asks for level 1.
                    if (self) self->OnLevelButton(i + 1);
                },
                this);
    if (engine::Button* b = _returnBtn.get())
        b->onClick.AddListener(
            [self] {
                if (self) self->OnReturn();
            },
            this);
}

void DodgeLevelPanel::LevelPrefs() {
    const DodgeKeys keys = ReadDodgeKeys();
    const auto open = OpenButtons(keys);
    // This only opens. A button the progress has not reached keeps the state it was built with, so
    // calling this again locks nothing.
    for (int i = 0; i < kLevelCount; ++i)
        if (open[static_cast<std::size_t>(i)]) OpenButton(i);
    engine::Log(std::string(kRobotKey) + "=" + std::to_string(keys.robots));
}

void DodgeLevelPanel::OpenButton(int index) {
    engine::Button* b = _levelbtns[static_cast<std::size_t>(index)].get();
    if (!b) return;
    b->interactable = true;
    // Child 0 is the lock; child 1 what the open button shows.
    const auto& children = b->gameObject().children();
    if (!children.empty()) children[0]->SetActive(false);
    if (children.size() > 1) children[1]->SetActive(true);
}

// Needs both signs that OpenButton leaves: interactable set and the lock, child 0, switched off. A
// button without children is judged by interactable alone, and an index outside 0 to 8 counts as
// closed.
bool DodgeLevelPanel::ButtonOpen(int index) const {
    if (index < 0 || index >= kLevelCount) return false;
    const engine::Button* b = _levelbtns[static_cast<std::size_t>(index)].get();
    if (!b || !b->interactable) return false;
    const auto& children = b->gameObject().children();
    return children.empty() || !children[0]->activeSelf();
}

void DodgeLevelPanel::Unlock(int index) {
    OpenButton(index);
    Sound("razar");
    if (engine::Button* b = _levelbtns[static_cast<std::size_t>(index)].get()) {
        // Index 5 is button 6 and takes the first burst, index 6 is button 7 and takes the second.
        // An unset burst is skipped.
        const auto& burst = _effect[index < 6 ? 0 : 1];
        if (burst) burst(b->gameObject());
    }
}

void DodgeLevelPanel::Show(bool shown) {
    presentation::SetShown(levelPanel, shown);
}

void DodgeLevelPanel::OnLevelButton(int button) {
    // A level the game cannot build (its table or template unreadable) is refused here, so the
    // child never stands in an empty arena.
    DodgeGameUI& round = DodgeGameUI::Instance();
    const DodgeLevel* level = round.table.Level(button);
    // A missing level gives a null intro too, so the one test below covers both lookups, and the
    // template index is read only from an intro that exists.
    const DodgeIntro* intro = level ? round.table.Intro(level->introKind) : nullptr;
    if (!intro || !DodgeManager::Instance().HasTemplate(intro->templateIndex)) {
        engine::LogWarning("dodge: no level for button " + std::to_string(button));
        Sound("error");
        return;
    }
    round.PlayVSDB(level->introKind, level->countdownSeconds, level->slot);
    round.UmengStartLevel(button);
}

void DodgeLevelPanel::OnReturn() {
    DodgeGameUI::Instance().EndLevelLine();
    HideNative();
    Sound("openChest");
    // The clock belongs to the engine, not to this scene, so a pause must not be carried over to
    // the title.
    SetTimeScale(1);
    engine::Log("点击返回");
    kit::MiniGame::Instance().ReturnToTitle();
}

}  // namespace minigames::dodge
