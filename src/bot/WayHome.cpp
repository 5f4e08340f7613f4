#include "bot/WayHome.h"

#include "ads/UIExitGame.h"
#include "ads/VideoAdCard.h"
#include "bot/OverlayPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UISystem.h"
#include "kit/bot/ScreenPoint.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"

namespace bot {

namespace {

// The pause panels' home buttons (the kit's and the dodging game's, the tower game's), the
// result panels' return buttons (the kit's, the tower game's two), the pause buttons.
constexpr const char* kHomeButtons[] = {"ReturnButton", "PauseBackButton"};
constexpr const char* kResultReturns[] = {"objBack", "WinBackButton", "LossBackButton"};
constexpr const char* kPauseButton = "PauseButton";
// The dodging game's pause menu has no home: its restart shows the level choice, which has one.
constexpr const char* kRestartButton = "RestartButton";
// Panels with no way home but playing on: the dodging game's next and again, the tower game's
// lesson card (a tap anywhere goes on).
constexpr const char* kPlayOnButtons[] = {"NextButton", "AgainButton", "TipsBackdrop"};
// The grown-ups' service panels and the settings, with their close buttons, the innermost
// first.
struct PanelClose {
    const char* panel;
    const char* close;
};
constexpr PanelClose kServicePanels[] = {
    {"PrivacyCn", "PrivacyCloseCn"}, {"PrivacyEn", "PrivacyCloseEn"},
    {"UIAboutUs", "AboutUsClose"},   {"UI_ContactUs", "ContactBack"},
    {"UI_LikeUs", "LikeUsNo"},       {"MoreGamePanel", "MoreGameBack"},
    {"SpreadPanel", "CloseButton"},
};
// Between two steps, as a grown-up's hand.
constexpr float kStepPauseSeconds = 0.4f;
constexpr int kBackTries = 5;

}  // namespace

// Nothing of the interface lies over the object's touch point.
static bool Uncovered(const engine::GameObject& object) {
    const std::optional<engine::Vec2> at = TouchPoint(object);
    if (!at) return false;
    const auto hits = engine::Engine::Get().System<engine::UISystem>().RaycastAll(*at);
    if (hits.empty()) return true;
    for (const engine::GameObject* o = hits.front(); o; o = o->parent())
        if (o == &object) return true;
    return false;
}

static bool ServicePanelUp(BotActions& act) {
    for (const PanelClose& p : kServicePanels)
        if (act.Find(p.panel)) return true;
    return false;
}

bool SceneReady() {
    using presentation::SceneLoader;
    if (SceneLoader::changePending()) return false;
    return !SceneLoader::exists() || !SceneLoader::Instance().coverShown();
}

void WayHome::Start(Variant variant) {
    variant_ = variant;
    elapsed_ = 0;
    pauseLeft_ = kStepPauseSeconds;
    backDone_ = variant != Variant::backContinuePauseHome;
    backPresses_ = 0;
    note_ = "starting";
}

bool WayHome::TapFirst(BotActions& act, std::initializer_list<const char*> names, const char* what,
                       bool uncoveredOnly) {
    for (const char* name : names)
        // A button kept off screen while its panel is away, or under another panel, is not
        // there to tap.
        if (engine::GameObject* o = act.Find(name);
            o && (!uncoveredOnly || Uncovered(*o)) && act.Tap(*o)) {
            note_ = std::string("tapping ") + what + " (" + name + ")";
            engine::Log("monkey: way home: " + note_);
            pauseLeft_ = kStepPauseSeconds;
            return true;
        }
    return false;
}

WayHome::Status WayHome::Frame(BotActions& act, float dt) {
    elapsed_ += dt;
    auto& eng = engine::Engine::Get();
    const bool ready = SceneReady();
    const ads::UIExitGame* exit = ads::UIExitGame::Find();
    const bool exitShown = exit && exit->shown();
    // Home is the title as a child finds it: shown, running, nothing over it.
    if (ready && eng.scenes().activeScene() == presentation::SceneNames::kTitle && !exitShown &&
        !OverlayUp() && eng.clock().timeScale() > 0 && !ServicePanelUp(act))
        return Status::home;
    if (elapsed_ >= kLimitSeconds) {
        note_ = "no way home within " + std::to_string(static_cast<int>(kLimitSeconds)) +
                " s (last: " + note_ + ")";
        return Status::deadEnd;
    }
    if (pauseLeft_ > 0) {
        pauseLeft_ -= dt;
        return Status::going;
    }
    if (!ready || ads::VideoAdCard::Showing()) return Status::going;
    if (!backDone_) {
        if (exitShown) {
            backDone_ = true;
        } else if (backPresses_ >= kBackTries) {
            note_ = "the back key opened no exit panel";
            return Status::deadEnd;
        } else {
            ++backPresses_;
            note_ = "pressing the back key";
            eng.input().InjectBack();
            pauseLeft_ = kStepPauseSeconds;
            return Status::going;
        }
    }
    if (OverlayUp()) {
        // The topmost first (a parental gate over the exit panel), the exit panel by its
        // "continue"; every frame: a steady tap waits for its button to stand still.
        note_ = "closing a panel over the scene";
        PlayOverlay(act);
        return Status::going;
    }
    for (const PanelClose& p : kServicePanels)
        if (act.Find(p.panel) && TapFirst(act, {p.close}, "a service panel's close"))
            return Status::going;
    if (TapFirst(act, {kHomeButtons[0], kHomeButtons[1]}, "home on the pause panel") ||
        TapFirst(act, {kResultReturns[0], kResultReturns[1], kResultReturns[2]},
                 "the result panel's return") ||
        TapFirst(act, {kRestartButton}, "restart, which shows the level choice") ||
        TapFirst(act, {kPlayOnButtons[0], kPlayOnButtons[1], kPlayOnButtons[2]},
                 "play on (no home on this panel)", false) ||
        TapFirst(act, {kPauseButton}, "pause"))
        return Status::going;
    note_ = "no pause button or return to tap: waiting";
    return Status::going;
}

}  // namespace bot
